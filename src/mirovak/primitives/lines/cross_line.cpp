/*
 * Cross line: one anchor point with a horizontal line across the full chart width and a vertical
 * line down the full chart height, crossing there. An optional label is placed off the crossing.
 */
#include "mirovak/primitives/lines/cross_line.hpp"

#include "mirovak/primitives/stroke.hpp"
#include "mirovak/primitives/text_anchors.hpp"

namespace mirovak {

std::unique_ptr<Primitive> CrossLine::create(std::span<const PrimitivePoint> points,
                                             std::string_view color) {
    // The default stroke width is 1, and the cross takes only the first point.
    return std::make_unique<CrossLine>(factory_data(color, 1.0), first_point_or_origin(points));
}

void CrossLine::render(RenderContext& context, bool) const {
    // Both coordinates pass through the snapper built from the device pixel ratio, and both lines
    // are drawn between a single begin_stroke and end_stroke pair.
    const PixelSnapper crisp(context.dpr());
    const double x = crisp(context.bar_to_x(bar));
    const double y = crisp(context.price_to_y(price));
    begin_stroke(context, data_);
    stroke_line(context, 0.0, y, context.chart_width(), y);
    stroke_line(context, x, 0.0, x, context.chart_height());
    end_stroke(context);
}

std::optional<TextAnchor> CrossLine::text_anchor(const RenderContext& context) const {
    const PrimitiveText* text = label_text(data_);
    if (text == nullptr) return std::nullopt;
    // The label sits half the font size plus 8 px from the crossing, for example 12 px text gives
    // 14 px. Its offset along each axis comes from that axis's text alignment.
    const double distance = text->font_size * 0.5 + 8.0;
    return TextAnchor::make(data_.color.stroke,
                            context.bar_to_x(bar) + align_offset(text->h_align, distance),
                            context.price_to_y(price) + align_offset(text->v_align, distance));
}

// The crossing is exposed as bar and price anchors, and the two label toggles as plain fields.
void CrossLine::visit_fields(FieldVisitor& out) {
    out.anchor("bar", bar)
        .anchor("price", price)
        .field("show_price_label", show_price_label)
        .field("show_bar_label", show_bar_label);
}

}  // namespace mirovak
