/*
 * Builds and draws the breakdown marker. render strokes the dashed level line, the arrowhead at
 * the breaking price and a solid connector between them. text_anchor sets the label off by the
 * marker size.
 */
#include "mirovak/primitives/events/breakdown.hpp"

namespace mirovak {

std::unique_ptr<Primitive> Breakdown::create(std::span<const PrimitivePoint> points,
                                             std::string_view color) {
    const PrimitivePoint point = first_point_or_origin(points);
    auto tool = std::make_unique<Breakdown>(marker_data("Breakdown", color, 2.0), point);
    // The level starts at the marker's own price and is then set separately.
    tool->level_price = point.price;
    return tool;
}

void Breakdown::render(RenderContext& context, bool) const {
    static constexpr double level_dash[] = {4.0, 4.0};
    MarkerPen pen(context, data_, data_.width);
    const double x = context.bar_to_x(bar);
    const double y = context.price_to_y(price);
    const double level_y = context.price_to_y(level_price);

    // save and restore confine the dash to the level line, which is four sizes wide.
    context.save();
    context.set_line_dash(level_dash);
    pen.polyline({{x - 2.0 * size, level_y}, {x + 2.0 * size, level_y}});
    context.restore();
    // Up when the price broke above the level, down otherwise.
    const double tip_y = level_price < price ? y - size / 2 : y + size / 2;
    pen.polygon({{x - size / 3, y}, {x + size / 3, y}, {x, tip_y}});
    // The connector is drawn solid between the level and the arrow's base.
    context.set_line_dash({});
    pen.polyline({{x, level_y}, {x, y}});
}

// The label sits half the font size plus the marker size away, on the side its vertical alignment
// picks.
std::optional<TextAnchor> Breakdown::text_anchor(const RenderContext& context) const {
    return marker_label_anchor(data_, context, point(), [this](const PrimitiveText& text) {
        return align_offset(text.v_align, 0.5 * text.font_size + size);
    });
}

void Breakdown::visit_fields(FieldVisitor& out) {
    visit_point(out);
    out.field("level_price", level_price)
        .choice("breakdown_type", breakdown_type, breakdown_type_name)
        .field("size", size)
        .field("level_name", level_name);
}

}  // namespace mirovak
