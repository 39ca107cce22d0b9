/*
 * Creates a vertical line at the first point's bar, strokes it snapped from the top down to the
 * chart height, and anchors its label beside it.
 */
#include "mirovak/primitives/lines/vertical_line.hpp"

#include "mirovak/primitives/stroke.hpp"
#include "mirovak/primitives/text_anchors.hpp"

namespace mirovak {

std::unique_ptr<Primitive> VerticalLine::create(std::span<const PrimitivePoint> points,
                                                std::string_view color) {
    return std::make_unique<VerticalLine>(factory_data(color, 1.0),
                                          first_point_or_origin(points).bar);
}

void VerticalLine::render(RenderContext& context, bool) const {
    const PixelSnapper crisp(context.dpr());
    const double x = crisp(context.bar_to_x(bar_idx));
    begin_stroke(context, data_);
    stroke_line(context, x, 0.0, x, context.chart_height());
    end_stroke(context);
}

std::optional<TextAnchor> VerticalLine::text_anchor(const RenderContext& context) const {
    const PrimitiveText* text = label_text(data_);
    if (text == nullptr) return std::nullopt;
    const double height = context.chart_height();
    // Mid-height by default; Start puts the label 50 px below the top and End 50 px above the
    // bottom, e.g. height 400 gives 200, 50 or 350.
    double y = height * 0.5;
    if (text->v_align == TextAlign::Start) y = 50.0;
    if (text->v_align == TextAlign::End) y = height - 50.0;
    // Sideways by half the font size plus 8 px in the h_align direction: a 12 px font gives 14 px.
    const double x = context.bar_to_x(bar_idx) +
                     align_offset(text->h_align, text->font_size * 0.5 + 8.0);
    return TextAnchor::make(data_.color.stroke, x, y);
}

void VerticalLine::visit_fields(FieldVisitor& out) {
    out.anchor("bar_idx", bar_idx).field("show_time_label", show_time_label);
}

}  // namespace mirovak
