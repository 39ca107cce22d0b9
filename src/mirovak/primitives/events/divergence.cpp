/*
 * Builds, draws and exposes the divergence marker. create fills in missing swing points. render
 * looks up the type's row for the dash pattern and the arrow direction. text_anchor uses the same
 * row to put the label on the arrowhead's side, and visit_fields exposes the points and settings.
 */
#include "mirovak/primitives/events/divergence.hpp"

namespace mirovak {

std::unique_ptr<Primitive> Divergence::create(std::span<const PrimitivePoint> points,
                                              std::string_view color) {
    const PrimitivePoint first = first_point_or_origin(points);
    // With one point the second is 10 bars later at the same price, so (100, 50) gives (110, 50).
    const PrimitivePoint second =
        points.size() > 1 ? points[1] : PrimitivePoint{first.bar + 10.0, first.price};
    return std::make_unique<Divergence>(PrimitiveData::make(type_key, "Divergence", color, 2.0),
                                        std::pair{first, second});
}

void Divergence::render(RenderContext& context, bool) const {
    // Hidden types get a shorter dash, 4 on and 2 off, against 6 on and 4 off.
    static constexpr double regular_dash[] = {6.0, 4.0};
    static constexpr double hidden_dash[] = {4.0, 2.0};
    const DivergenceInfo& info = divergence_info(divergence_type);
    MarkerPen pen(context, data_, line_width);
    const double x1 = context.bar_to_x(bar1);
    const double y1 = context.price_to_y(price1);
    const double x2 = context.bar_to_x(bar2);
    const double y2 = context.price_to_y(price2);

    // MarkerPen set a solid line, so save and restore keep the dash to the connecting line and
    // leave the dots and arrowhead solid.
    context.save();
    context.set_line_dash(info.hidden ? hidden_dash : regular_dash);
    pen.polyline({{x1, y1}, {x2, y2}});
    context.restore();
    pen.circle(x1, y1, 4.0, Paint::fill);
    pen.circle(x2, y2, 4.0, Paint::fill);
    // Up for the bullish types, down for the bearish ones.
    const double direction = info.bullish ? -1.0 : 1.0;
    // With y2 = 200, a bullish type puts the base at y 194 and the tip at 186. A bearish type puts
    // the base at 206 and the tip at 214.
    pen.polygon({{x2 - 4.0, y2 + direction * 6.0},
                 {x2 + 4.0, y2 + direction * 6.0},
                 {x2, y2 + direction * 14.0}});
}

std::optional<TextAnchor> Divergence::text_anchor(const RenderContext& context) const {
    const bool bullish = divergence_info(divergence_type).bullish;
    return marker_label_anchor(data_, context, p2(), [bullish](const PrimitiveText& text) {
        // With a 12 font the label sits 26 away, beyond the arrowhead's 14-pixel tip. The distance
        // is negative for bullish types, the same side as the arrow.
        const double distance = 0.5 * text.font_size + 20.0;
        return bullish ? -distance : distance;
    });
}

void Divergence::visit_fields(FieldVisitor& out) {
    visit_points(out);
    out.field("indicator_value1", indicator_value1)
        .field("indicator_value2", indicator_value2)
        .choice("divergence_type", divergence_type, info_name<divergence_info>)
        .field("line_width", line_width)
        .field("indicator_name", indicator_name);
}

}  // namespace mirovak
