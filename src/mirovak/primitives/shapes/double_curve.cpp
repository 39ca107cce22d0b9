/*
 * Creates, edits and draws a cubic Bézier from start to end shaped by two control points, all in
 * bar and price units. Creation sets the fields directly, putting the controls 0.3 × the absolute
 * price gap off the ends. When set_points is given an end, it places both controls at half the
 * signed price change instead. render maps the four points for one bezier_curve_to, and the label
 * sits at the curve's midpoint.
 */
#include "mirovak/primitives/shapes/double_curve.hpp"

#include <cmath>

#include "mirovak/primitives/screen_path.hpp"
#include "mirovak/primitives/stroke.hpp"
#include "mirovak/primitives/text_anchors.hpp"

namespace mirovak {

std::unique_ptr<Primitive> DoubleCurve::create(std::span<const PrimitivePoint> points,
                                               std::string_view color) {
    auto curve = std::make_unique<DoubleCurve>(factory_data(color, 2.0));
    const PrimitivePoint start = points.empty() ? PrimitivePoint{0, 100} : points[0];
    const PrimitivePoint end =
        points.size() > 1 ? points[1] : PrimitivePoint{start.bar + 30, start.price};
    // The bar span is signed, so the controls sit a third and two thirds of the way toward the end
    // even when the end lies before the start.
    const double bars = end.bar - start.bar;
    const double gap = std::abs(end.price - start.price);
    curve->start_bar = start.bar;
    curve->start_price = start.price;
    curve->end_bar = end.bar;
    curve->end_price = end.price;
    const PrimitivePoint control1 =
        points.size() > 2 ? points[2] : PrimitivePoint{start.bar + 0.33 * bars, start.price + 0.3 * gap};
    const PrimitivePoint control2 =
        points.size() > 3 ? points[3] : PrimitivePoint{start.bar + 0.67 * bars, end.price - 0.3 * gap};
    curve->control1_bar = control1.bar;
    curve->control1_price = control1.price;
    curve->control2_bar = control2.bar;
    curve->control2_price = control2.price;
    return curve;
}

void DoubleCurve::set_points(std::span<const PrimitivePoint> points) {
    if (points.empty()) return;
    start_bar = points[0].bar;
    start_price = points[0].price;
    if (points.size() > 1) {
        end_bar = points[1].bar;
        end_price = points[1].price;
        // Both control prices land on the middle price: start (0, 100) and end (30, 110) give
        // controls (9.9, 105) and (20.1, 105).
        const double bars = end_bar - start_bar;
        const double prices = end_price - start_price;
        control1_bar = start_bar + 0.33 * bars;
        control1_price = start_price + 0.5 * prices;
        control2_bar = start_bar + 0.67 * bars;
        control2_price = end_price - 0.5 * prices;
    }
    // Later items override the reset controls, so a full four-point list sets them exactly.
    if (points.size() > 2) {
        control1_bar = points[2].bar;
        control1_price = points[2].price;
    }
    if (points.size() > 3) {
        control2_bar = points[3].bar;
        control2_price = points[3].price;
    }
}

void DoubleCurve::render(RenderContext& context, bool) const {
    const ScreenPoint start = to_screen(context, {start_bar, start_price});
    const ScreenPoint control1 = to_screen(context, {control1_bar, control1_price});
    const ScreenPoint control2 = to_screen(context, {control2_bar, control2_price});
    const ScreenPoint end = to_screen(context, {end_bar, end_price});
    begin_stroke(context, data_);
    context.begin_path();
    context.move_to(start.x, start.y);
    context.bezier_curve_to(control1.x, control1.y, control2.x, control2.y, end.x, end.y);
    context.stroke();
    end_stroke(context);
}

std::optional<TextAnchor> DoubleCurve::text_anchor(const RenderContext& context) const {
    if (label_text(data_) == nullptr) return std::nullopt;
    // A cubic Bézier at t = 0.5 weights the ends by 1/8 and each control by 3/8.
    const double bar =
        0.125 * start_bar + 0.375 * control1_bar + 0.375 * control2_bar + 0.125 * end_bar;
    const double price =
        0.125 * start_price + 0.375 * control1_price + 0.375 * control2_price + 0.125 * end_price;
    return TextAnchor::make(data_.color.stroke, context.bar_to_x(bar), context.price_to_y(price));
}

void DoubleCurve::visit_fields(FieldVisitor& out) {
    out.anchor("start_bar", start_bar)
        .anchor("start_price", start_price)
        .anchor("control1_bar", control1_bar)
        .anchor("control1_price", control1_price)
        .anchor("control2_bar", control2_bar)
        .anchor("control2_price", control2_price)
        .anchor("end_bar", end_bar)
        .anchor("end_price", end_price);
}

}  // namespace mirovak
