/*
 * Keeps the square as a centre plus full bar and price sizes, and converts between that and a
 * two-point form. set_points takes the centre and a corner, and set_corner doubles the corner's
 * distance into the sizes. points() hands back the centre and centre plus half sizes, so the
 * corner that points() reports maps back to the same sizes. render and text_anchor both derive the
 * four edges from the centre ± half sizes and map them to pixels.
 */
#include "mirovak/primitives/gann/gann_square_fixed.hpp"

#include <algorithm>
#include <array>
#include <cmath>

#include "mirovak/primitives/stroke.hpp"
#include "mirovak/primitives/text_anchors.hpp"

namespace mirovak {

std::unique_ptr<Primitive> GannSquareFixed::create(std::span<const PrimitivePoint> points,
                                                   std::string_view color) {
    auto tool = std::make_unique<GannSquareFixed>(factory_data(color, 1.0));
    tool->set_points(points);
    return tool;
}

void GannSquareFixed::set_corner(PrimitivePoint corner) noexcept {
    // fmax gives 1 for a NaN distance.
    bar_size = std::fmax(2 * std::abs(corner.bar - center_bar), 1.0);
    price_size = std::fmax(2 * std::abs(corner.price - center_price), 1.0);
}

std::vector<PrimitivePoint> GannSquareFixed::points() const {
    // The corner is centre + half sizes. Passing it back through set_points doubles that distance
    // and restores the same sizes.
    return {{center_bar, center_price},
            {center_bar + bar_size / 2, center_price + price_size / 2}};
}

void GannSquareFixed::set_points(std::span<const PrimitivePoint> points) {
    if (points.empty()) return;
    center_bar = points[0].bar;
    center_price = points[0].price;
    // A single point only moves the centre, and the current sizes are kept.
    if (points.size() > 1) set_corner(points[1]);
}

void GannSquareFixed::translate(double bar_delta, double price_delta) {
    center_bar += bar_delta;
    center_price += price_delta;
}

void GannSquareFixed::render(RenderContext& context, bool) const {
    const PixelSnapper crisp(context.dpr());
    // Edges in chart units. The top is the higher price, whatever pixel direction the context maps
    // it to.
    const double left_bar = center_bar - bar_size / 2;
    const double right_bar = center_bar + bar_size / 2;
    const double top_price = center_price + price_size / 2;
    const double bottom_price = center_price - price_size / 2;
    // Corners in the order top-left, top-right, bottom-right, bottom-left, so indices 0–2 and 1–3
    // are the two diagonals.
    const std::array<double, 4> xs{context.bar_to_x(left_bar), context.bar_to_x(right_bar),
                                   context.bar_to_x(right_bar), context.bar_to_x(left_bar)};
    const std::array<double, 4> ys{context.price_to_y(top_price), context.price_to_y(top_price),
                                   context.price_to_y(bottom_price),
                                   context.price_to_y(bottom_price)};
    const double center_x = context.bar_to_x(center_bar);
    const double center_y = context.price_to_y(center_price);

    // The outline, both diagonals and the cross are stroked between one begin_stroke and
    // end_stroke pair, so they share the same stroke setup.
    begin_stroke(context, data_);
    context.begin_path();
    context.move_to(crisp(xs[0]), crisp(ys[0]));
    for (std::size_t i = 1; i < 4; ++i) context.line_to(crisp(xs[i]), crisp(ys[i]));
    context.close_path();
    context.stroke();
    // Diagonals from the corner pairs 0–2 and 1–3.
    stroke_segment(context, crisp, xs[0], ys[0], xs[2], ys[2]);
    stroke_segment(context, crisp, xs[1], ys[1], xs[3], ys[3]);
    // Extremes are taken by value rather than by index, because the context may map higher prices
    // to smaller or larger y.
    const auto [min_x, max_x] = std::minmax_element(xs.begin(), xs.end());
    const auto [min_y, max_y] = std::minmax_element(ys.begin(), ys.end());
    // Centre cross: one horizontal and one vertical line through the centre, each spanning the
    // whole box.
    stroke_segment(context, crisp, *min_x, center_y, *max_x, center_y);
    stroke_segment(context, crisp, center_x, *min_y, center_x, *max_y);
    end_stroke(context);
}

std::optional<TextAnchor> GannSquareFixed::text_anchor(const RenderContext& context) const {
    // The same edges that render computes, so the label box matches the drawn square.
    const PixelBox box{context.bar_to_x(center_bar - bar_size / 2),
                       context.bar_to_x(center_bar + bar_size / 2),
                       context.price_to_y(center_price + price_size / 2),
                       context.price_to_y(center_price - price_size / 2)};
    return box_text_anchor(data_, box);
}

void GannSquareFixed::visit_fields(FieldVisitor& out) {
    // The sizes are written directly as anchors, not through set_corner, so its minimum of 1 does
    // not apply to values set here.
    out.anchor("center_bar", center_bar)
        .anchor("center_price", center_price)
        .anchor("bar_size", bar_size)
        .anchor("price_size", price_size)
        .field("show_labels", show_labels)
        .field("show_numbers", show_numbers);
}

}  // namespace mirovak
