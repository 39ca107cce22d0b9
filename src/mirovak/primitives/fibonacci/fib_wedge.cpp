/*
 * Builds and draws a Fibonacci wedge from three anchors. `create` completes any missing anchors
 * and the default data. `render` paints an optional translucent triangle over the anchors' screen
 * positions, then strokes the vertices and one cross segment per level ratio inside a single
 * begin/end stroke. `visit_fields` gives the field visitors the anchors first, then the levels and
 * fill options, in that JSON order.
 */
#include "mirovak/primitives/fibonacci/fib_wedge.hpp"

#include "mirovak/primitives/point_completion.hpp"
#include "mirovak/primitives/stroke.hpp"
#include "mirovak/primitives/translucent_fill.hpp"

namespace mirovak {

std::unique_ptr<Primitive> FibWedge::create(std::span<const PrimitivePoint> points,
                                            std::string_view color) {
    return std::make_unique<FibWedge>(factory_data(color, 1.0),
                                      three_anchors(points, {20, 10}, {0, {20, -10}}));
}

void FibWedge::render(RenderContext& context, bool) const {
    const PixelSnapper crisp(context.dpr());
    const std::array<ScreenPoint, 3> vertices = screen_points(context);
    // The fill is painted before `begin_stroke`, so the outline and level segments are drawn over
    // it rather than under it.
    if (fill) {
        context.set_fill_color(suffixed_fill(data_.color.stroke, fill_opacity));
        fill_vertices(context, vertices);
    }
    begin_stroke(context, data_);
    stroke_vertices(context, vertices, crisp, true);
    // Each ratio scales both edges from p1 in bar and price space before converting to pixels. For
    // example, with p1 (0, 100), p2 (20, 120), p3 (20, 80) and r = 0.5, the segment runs from bar
    // 10, price 110 to bar 10, price 90. r = 0 collapses onto p1, and r = 1 joins p2 and p3.
    for (const double r : levels) {
        const double ax = context.bar_to_x(bar1 + r * (bar2 - bar1));
        const double ay = context.price_to_y(price1 + r * (price2 - price1));
        const double bx = context.bar_to_x(bar1 + r * (bar3 - bar1));
        const double by = context.price_to_y(price1 + r * (price3 - price1));
        stroke_segment(context, crisp, ax, ay, bx, by);
    }
    end_stroke(context);
}

void FibWedge::visit_fields(FieldVisitor& out) {
    // The points go first so that the anchors lead the tool's JSON, ahead of the options.
    visit_points(out);
    out.field("levels", levels)
        .field("show_labels", show_labels)
        .field("fill", fill)
        .field("fill_opacity", fill_opacity);
}

}  // namespace mirovak
