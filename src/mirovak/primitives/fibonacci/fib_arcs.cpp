#include "mirovak/primitives/fibonacci/fib_arcs.hpp"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "mirovak/primitives/mapped_box.hpp"
#include "mirovak/primitives/point_completion.hpp"
#include "mirovak/primitives/stroke.hpp"

namespace mirovak {

std::unique_ptr<Primitive> FibArcs::create(std::span<const PrimitivePoint> points,
                                           std::string_view color) {
    return std::make_unique<FibArcs>(factory_data(color, 1.0), two_anchors(points, {20, 10}));
}

void FibArcs::render(RenderContext& context, bool) const {
    const PixelSnapper crisp(context.dpr());
    const double x1 = context.bar_to_x(bar1);
    const double y1 = context.price_to_y(price1);
    const double x2 = context.bar_to_x(bar2);
    const double y2 = context.price_to_y(price2);
    const double dx = x2 - x1;
    const double dy = y2 - y1;
    begin_stroke(context, data_);
    stroke_segment(context, crisp, x1, y1, x2, y2);

    // Ellipses about p2 with radii in the proportion of the move (at least
    // one pixel each way, so a flat or upright move still draws arcs), sized
    // so that each crosses the move at its ratio of the way back to p1. The
    // half towards p1 is drawn: `toward` is p1's direction in the ellipse's
    // own angle.
    const double radius_x = std::max(std::abs(dx), 1.0);
    const double radius_y = std::max(std::abs(dy), 1.0);
    const double reach = std::max(std::hypot(dx / radius_x, dy / radius_y), 1.0);
    const double toward = std::atan2(-dy / radius_y, -dx / radius_x);
    const double start = full_circle ? 0.0 : toward - std::numbers::pi / 2;
    const double end = full_circle ? 2 * std::numbers::pi : toward + std::numbers::pi / 2;
    for (const double r : levels) {
        context.begin_path();
        context.ellipse(x2, y2, r * reach * radius_x, r * reach * radius_y, 0.0, start, end);
        context.stroke();
    }
    end_stroke(context);
}

std::optional<TextAnchor> FibArcs::text_anchor(const RenderContext& context) const {
    return box_text_anchor(data_, mapped_box(context, p1(), p2()));
}

void FibArcs::visit_fields(FieldVisitor& out) {
    visit_points(out);
    out.field("levels", levels).field("show_labels", show_labels).field("full_circle", full_circle);
}

}  // namespace mirovak
