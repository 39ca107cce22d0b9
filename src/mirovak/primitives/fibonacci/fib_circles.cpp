/*
 * Builds and draws the Fibonacci circles tool. create fills in missing input points to get a
 * centre and an edge. render maps both to pixels and strokes one ellipse per level. text_anchor
 * places the label in the mapped box of the two points, and visit_fields exposes the four anchor
 * coordinates, the levels and the label flag.
 */
#include "mirovak/primitives/fibonacci/fib_circles.hpp"

#include <cmath>
#include <numbers>

#include "mirovak/primitives/mapped_box.hpp"
#include "mirovak/primitives/point_completion.hpp"
#include "mirovak/primitives/stroke.hpp"

namespace mirovak {

std::unique_ptr<Primitive> FibCircles::create(std::span<const PrimitivePoint> points,
                                              std::string_view color) {
    return std::make_unique<FibCircles>(factory_data(color, 1.0), two_anchors(points, {20, 10}));
}

void FibCircles::render(RenderContext& context, bool) const {
    const double center_x = context.bar_to_x(center_bar);
    const double center_y = context.price_to_y(center_price);
    // Each radius is a pixel distance on its own axis, so the circles become ellipses when the bar
    // and price scales differ. The absolute bar distance is added to the centre, so an edge to the
    // left still gives the width of that many bars: centre bar 0 and edge bar −20 both measure 20
    // bars.
    const double radius_x =
        std::abs(context.bar_to_x(center_bar + std::abs(edge_bar - center_bar)) - center_x);
    const double radius_y =
        std::abs(context.price_to_y(center_price + std::abs(edge_price - center_price)) - center_y);
    begin_stroke(context, data_);
    // Each level scales both radii. A level of 1.0 gives semi-axes equal to the centre-to-edge
    // pixel distances, and 0.5 gives half of them.
    for (const double r : levels) {
        context.begin_path();
        context.ellipse(center_x, center_y, r * radius_x, r * radius_y, 0.0, 0.0,
                        2 * std::numbers::pi);
        context.stroke();
    }
    // Pairs with the begin_stroke above; every ellipse shares that one stroke set-up.
    end_stroke(context);
}

std::optional<TextAnchor> FibCircles::text_anchor(const RenderContext& context) const {
    return box_text_anchor(data_, mapped_box(context, {center_bar, center_price},
                                             {edge_bar, edge_price}));
}

void FibCircles::visit_fields(FieldVisitor& out) {
    out.anchor("center_bar", center_bar)
        .anchor("center_price", center_price)
        .anchor("edge_bar", edge_bar)
        .anchor("edge_price", edge_price)
        .field("levels", levels)
        .field("show_labels", show_labels);
}

}  // namespace mirovak
