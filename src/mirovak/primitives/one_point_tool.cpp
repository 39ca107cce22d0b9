/*
 * Computes the label position of a one-point marker: at the point's x, moved vertically by
 * align_offset of half the font size plus the clearance, coloured like the stroke; no label text
 * gives no anchor.
 */
#include "mirovak/primitives/one_point_tool.hpp"

#include "mirovak/primitives/text_anchors.hpp"

namespace mirovak {

std::optional<TextAnchor> marker_text_anchor(const PrimitiveData& data,
                                             const RenderContext& context, PrimitivePoint point,
                                             double clearance) {
    const PrimitiveText* text = label_text(data);
    if (text == nullptr) return std::nullopt;
    return TextAnchor::make(
        data.color.stroke, context.bar_to_x(point.bar),
        context.price_to_y(point.price) +
            align_offset(text->v_align, 0.5 * text->font_size + clearance));
}

}  // namespace mirovak
