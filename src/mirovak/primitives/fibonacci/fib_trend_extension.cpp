/*
 * Draws the trend extension. It strokes the p1–p2–p3 zigzag, then one horizontal line per level
 * from p3's x to the chart's right edge. Each line sits at p3's price plus the level times the
 * signed move p1→p2.
 */
#include "mirovak/primitives/fibonacci/fib_trend_extension.hpp"

#include "mirovak/primitives/point_completion.hpp"
#include "mirovak/primitives/stroke.hpp"

namespace mirovak {

std::unique_ptr<Primitive> FibTrendExtension::create(std::span<const PrimitivePoint> points,
                                                     std::string_view color) {
    return std::make_unique<FibTrendExtension>(factory_data(color, 1.0),
                                               three_anchors(points, {10, 10}, {1, {5, -5}}));
}

void FibTrendExtension::render(RenderContext& context, bool) const {
    const PixelSnapper crisp(context.dpr());
    const std::array<ScreenPoint, 3> vertices = screen_points(context);
    const double width = context.chart_width();
    begin_stroke(context, data_);
    stroke_vertices(context, vertices, crisp);
    for (const double ratio : levels) {
        // For example, price1 100, price2 120, price3 110 and ratio 1.618 give 110 + 1.618 × 20 =
        // 142.36. A falling move projects the levels downward.
        const double y = context.price_to_y(price3 + ratio * (price2 - price1));
        // Each line starts at p3's snapped screen x and ends at the chart width.
        stroke_segment(context, crisp, vertices[2].x, y, width, y);
    }
    end_stroke(context);
}

void FibTrendExtension::visit_fields(FieldVisitor& out) {
    visit_points(out);
    out.field("levels", levels)
        .field("show_prices", show_prices)
        .field("show_percentages", show_percentages)
        .field("extend_right", extend_right);
}

}  // namespace mirovak
