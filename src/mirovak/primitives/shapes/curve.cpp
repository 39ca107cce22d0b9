/*
 * Creates, edits and draws a quadratic Bézier through a start, a control and an end point stored
 * in bar and price units. Creation and set_points share the control default from reset_control.
 * render maps all three points to pixels for one quadratic_curve_to, and the label sits at the
 * curve's midpoint.
 */
#include "mirovak/primitives/shapes/curve.hpp"

#include <cmath>

#include "mirovak/primitives/screen_path.hpp"
#include "mirovak/primitives/stroke.hpp"
#include "mirovak/primitives/text_anchors.hpp"

namespace mirovak {

std::unique_ptr<Primitive> Curve::create(std::span<const PrimitivePoint> points,
                                         std::string_view color) {
    auto curve = std::make_unique<Curve>(factory_data(color, 2.0));
    const PrimitivePoint start = points.empty() ? PrimitivePoint{0, 100} : points[0];
    const PrimitivePoint end =
        points.size() > 1 ? points[1] : PrimitivePoint{start.bar + 20, start.price};
    const std::array defaults{start, end};
    // With fewer than two anchors the defaults go through set_points, so the control is reset;
    // with two or more the given span is used, and a third anchor overrides the control.
    curve->set_points(points.size() >= 2 ? points : std::span<const PrimitivePoint>(defaults));
    return curve;
}

void Curve::reset_control() noexcept {
    control_bar = (start_bar + end_bar) / 2;
    // The control always sits above the midpoint, whichever end is higher: start (0, 100) and end
    // (20, 110) give control (10, 108).
    control_price = (start_price + end_price) / 2 + 0.3 * std::abs(end_price - start_price);
}

void Curve::set_points(std::span<const PrimitivePoint> points) {
    if (points.empty()) return;
    start_bar = points[0].bar;
    start_price = points[0].price;
    if (points.size() > 1) {
        end_bar = points[1].bar;
        end_price = points[1].price;
        // Setting the end discards any earlier control; item 2, when present, then overrides it.
        reset_control();
    }
    if (points.size() > 2) {
        control_bar = points[2].bar;
        control_price = points[2].price;
    }
}

void Curve::render(RenderContext& context, bool) const {
    const ScreenPoint start = to_screen(context, {start_bar, start_price});
    const ScreenPoint control = to_screen(context, {control_bar, control_price});
    const ScreenPoint end = to_screen(context, {end_bar, end_price});
    begin_stroke(context, data_);
    context.begin_path();
    context.move_to(start.x, start.y);
    context.quadratic_curve_to(control.x, control.y, end.x, end.y);
    context.stroke();
    end_stroke(context);
}

std::optional<TextAnchor> Curve::text_anchor(const RenderContext& context) const {
    if (label_text(data_) == nullptr) return std::nullopt;
    // A Bézier at t = 0.5 weights the ends by 1/4 and the control by 1/2.
    const double bar = 0.25 * start_bar + 0.5 * control_bar + 0.25 * end_bar;
    const double price = 0.25 * start_price + 0.5 * control_price + 0.25 * end_price;
    return TextAnchor::make(data_.color.stroke, context.bar_to_x(bar), context.price_to_y(price));
}

void Curve::visit_fields(FieldVisitor& out) {
    out.anchor("start_bar", start_bar)
        .anchor("start_price", start_price)
        .anchor("control_bar", control_bar)
        .anchor("control_price", control_price)
        .anchor("end_bar", end_bar)
        .anchor("end_price", end_price);
}

}  // namespace mirovak
