/*
 * Implements the Fibonacci spiral. spiral_point computes a logarithmic spiral in unit space and
 * scales it by the centre-to-edge bar and price distances. render joins point_count of these
 * points into one path. Index 0 has unit radius, and the radius shrinks toward the centre as the
 * angle grows. The direction and flip flags change only signs, never the radius.
 */
#include "mirovak/primitives/fibonacci/fib_spiral.hpp"

#include <cmath>
#include <numbers>

#include "mirovak/primitives/mapped_box.hpp"
#include "mirovak/primitives/point_completion.hpp"
#include "mirovak/primitives/stroke.hpp"

namespace mirovak {

namespace {

// The radius shrinks by the golden ratio every quarter turn: ln(φ) / (π / 2).
constexpr double golden_decay = 0.30634896253003313;

}  // namespace

std::unique_ptr<Primitive> FibSpiral::create(std::span<const PrimitivePoint> points,
                                             std::string_view color) {
    return std::make_unique<FibSpiral>(factory_data(color, 1.0), two_anchors(points, {20, 10}));
}

PrimitivePoint FibSpiral::spiral_point(int index) const noexcept {
    const double bar_scale = std::abs(edge_bar - center_bar);
    const double price_scale = std::abs(edge_price - center_price);
    const double total_angle = rotations * 2 * std::numbers::pi;
    // theta runs from 0 at index 0 to rotations × 2π at the last index. With 3 rotations and 200
    // points, each step adds 6π/199.
    const double theta = static_cast<double>(index) / (point_count - 1) * total_angle;
    // At theta 0 the scale is 1, so index 0 lands at (center_bar + |edge_bar − center_bar|,
    // center_price) before any flips.
    const double scale = std::exp(-golden_decay * theta);
    // When clockwise is false the angle is negated. This mirrors the spiral across the horizontal
    // through the centre, and the flips then apply on top.
    const double phi = clockwise ? theta : -theta;
    double x = scale * std::cos(phi);
    double y = scale * std::sin(phi);
    if (flip_horizontal) x = -x;
    if (flip_vertical) y = -y;
    // The scales are absolute distances, so the edge point's side of the centre does not orient
    // the spiral; only the flags do.
    return {center_bar + x * bar_scale, center_price + y * price_scale};
}

void FibSpiral::render(RenderContext& context, bool) const {
    begin_stroke(context, data_);
    context.begin_path();
    for (int i = 0; i < point_count; ++i) {
        const PrimitivePoint point = spiral_point(i);
        const double x = context.bar_to_x(point.bar);
        const double y = context.price_to_y(point.price);
        // The first point starts the path, and each later point extends it with a straight
        // segment.
        if (i == 0) {
            context.move_to(x, y);
        } else {
            context.line_to(x, y);
        }
    }
    context.stroke();
    end_stroke(context);
}

std::optional<TextAnchor> FibSpiral::text_anchor(const RenderContext& context) const {
    return box_text_anchor(data_, mapped_box(context, {center_bar, center_price},
                                             {edge_bar, edge_price}));
}

void FibSpiral::visit_fields(FieldVisitor& out) {
    out.anchor("center_bar", center_bar)
        .anchor("center_price", center_price)
        .anchor("edge_bar", edge_bar)
        .anchor("edge_price", edge_price)
        .field("rotations", rotations)
        .field("clockwise", clockwise)
        .field("flip_horizontal", flip_horizontal)
        .field("flip_vertical", flip_vertical);
}

}  // namespace mirovak
