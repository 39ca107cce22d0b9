/*
 * Builds and draws the price projection from A, B and a third point C. create fills each missing
 * point by stepping 10 bars and 5 price units from the one before. render strokes A→B, a dashed
 * vertical from C to target_price and thin level ticks. visit_fields adds bar3 and price3 beside
 * the two-point fields.
 */
#include "mirovak/primitives/projection/price_projection.hpp"

#include "mirovak/primitives/screen_path.hpp"
#include "mirovak/primitives/stroke.hpp"

namespace mirovak {

std::unique_ptr<Primitive> PriceProjection::create(std::span<const PrimitivePoint> points,
                                                   std::string_view color) {
    const auto next = [](PrimitivePoint point) {
        return PrimitivePoint{point.bar + 10.0, point.price + 5.0};
    };
    const PrimitivePoint a = points.empty() ? PrimitivePoint{0.0, 100.0} : points[0];
    // For example, one point at (40, 200) gives B (50, 205) and C (60, 210), so the target is 205
    // − 200 + 210 = 215.
    const PrimitivePoint b = points.size() > 1 ? points[1] : next(a);
    const PrimitivePoint c = points.size() > 2 ? points[2] : next(b);
    return std::make_unique<PriceProjection>(factory_data(color, 2.0), a, b, c);
}

void PriceProjection::render(RenderContext& context, bool) const {
    static constexpr double target_dash[] = {4.0, 4.0};
    const PixelSnapper crisp(context.dpr());
    const ScreenPoint a = to_screen(context, p1());
    const ScreenPoint b = to_screen(context, p2());
    const ScreenPoint c = to_screen(context, {bar3, price3});
    const double target_y = context.price_to_y(target_price());

    begin_stroke(context, data_);
    stroke_segment(context, crisp, a.x, a.y, b.x, b.y);
    context.set_line_dash(target_dash);
    stroke_segment(context, crisp, c.x, c.y, c.x, target_y);
    end_stroke(context);
    context.set_stroke_width(1.0);
    // The first two ticks mark A's and B's price levels across the base move's x range. The last
    // two reach 50 px right of C at C's price and at the target.
    stroke_segment(context, crisp, a.x, a.y, b.x, a.y);
    stroke_segment(context, crisp, a.x, b.y, b.x, b.y);
    stroke_segment(context, crisp, c.x, c.y, c.x + 50.0, c.y);
    stroke_segment(context, crisp, c.x, target_y, c.x + 50.0, target_y);
    end_stroke(context);
}

void PriceProjection::visit_fields(FieldVisitor& out) {
    visit_points(out);
    out.anchor("bar3", bar3).anchor("price3", price3).field("show_percentage", show_percentage);
}

}  // namespace mirovak
