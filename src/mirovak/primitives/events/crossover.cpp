/*
 * Builds and draws the crossover marker, an X of the marker size with a filled centre dot. Its
 * label is set off by half the font size plus the marker size.
 */
#include "mirovak/primitives/events/crossover.hpp"

namespace mirovak {

std::unique_ptr<Primitive> Crossover::create(std::span<const PrimitivePoint> points,
                                             std::string_view color) {
    return std::make_unique<Crossover>(marker_data("Crossover", color, 2.0),
                                       first_point_or_origin(points));
}

void Crossover::render(RenderContext& context, bool) const {
    MarkerPen pen(context, data_, data_.width);
    const double x = context.bar_to_x(bar);
    const double y = context.price_to_y(price);
    // The X's half-extent is half the marker size, e.g. 8 px at size 16.
    pen.x_mark(x, y, size / 2);
    // The dot keeps a 3 px radius whatever the marker size.
    pen.circle(x, y, 3.0, Paint::fill);
}

std::optional<TextAnchor> Crossover::text_anchor(const RenderContext& context) const {
    return marker_label_anchor(data_, context, point(), [this](const PrimitiveText& text) {
        return align_offset(text.v_align, 0.5 * text.font_size + size);
    });
}

void Crossover::visit_fields(FieldVisitor& out) {
    visit_point(out);
    // The type and direction are stored and edited as named choices but do not change the drawing.
    out.choice("crossover_type", crossover_type, crossover_type_name)
        .choice("direction", direction, crossover_direction_name)
        .field("size", size)
        .field("indicator_name", indicator_name);
}

}  // namespace mirovak
