/*
 * Parallel channel: a TwoPointTool line plus a copy shifted by channel_offset in price. The offset
 * is stored relative to price1. points exposes it as a third point at bar1, and set_points reads
 * it back as third price minus first price, so moving that point changes only the offset.
 */
#include "mirovak/primitives/channels/parallel_channel.hpp"

#include "mirovak/primitives/channels/channel_drawing.hpp"
#include "mirovak/primitives/point_completion.hpp"
#include "mirovak/primitives/stroke.hpp"

namespace mirovak {

std::unique_ptr<Primitive> ParallelChannel::create(std::span<const PrimitivePoint> points,
                                                   std::string_view color) {
    // Example: points (0, 200) and (10, 210) with no third point give an offset of 0.05 × 200 =
    // 10. Adding (3, 230) gives 30 instead, and its bar is ignored.
    const auto anchors = two_anchors(points, {10, 0});
    const double offset = points.size() > 2 ? points[2].price - anchors.first.price
                                            : 0.05 * anchors.first.price;
    return std::make_unique<ParallelChannel>(factory_data(color, 2.0), anchors, offset);
}

std::vector<PrimitivePoint> ParallelChannel::points() const {
    return {p1(), p2(), {bar1, price1 + channel_offset}};
}

void ParallelChannel::set_points(std::span<const PrimitivePoint> points) {
    // Fewer than two pairs are ignored. Two pairs keep the current offset.
    if (points.size() < 2) return;
    TwoPointTool::set_points(points);
    if (points.size() > 2) channel_offset = points[2].price - points[0].price;
}

void ParallelChannel::render(RenderContext& context, bool) const {
    const PixelSnapper crisp(context.dpr());
    const double x1 = context.bar_to_x(bar1);
    const double y1 = context.price_to_y(price1);
    const double x2 = context.bar_to_x(bar2);
    const double y2 = context.price_to_y(price2);
    // Both ends of the shifted line are converted from price, so the two lines are parallel in
    // price, though not necessarily in pixels.
    const double y1_offset = context.price_to_y(price1 + channel_offset);
    const double y2_offset = context.price_to_y(price2 + channel_offset);
    draw_channel(context, data_, crisp, {x1, y1, x2, y2, x1, y1_offset, x2, y2_offset}, fill,
                 fill_opacity);
    end_stroke(context);
}

std::optional<TextAnchor> ParallelChannel::text_anchor(const RenderContext& context) const {
    const double x1 = context.bar_to_x(bar1);
    const double dx = context.bar_to_x(bar2) - x1;
    const double dy = context.price_to_y(price2) - context.price_to_y(price1);
    // Along the channel's middle line.
    const double y_middle = context.price_to_y(price1 + channel_offset * 0.5);
    return channel_label_anchor(data_, dx, dy, [&](double t) {
        return std::pair{x1 + t * dx, y_middle + t * dy};
    });
}

void ParallelChannel::visit_fields(FieldVisitor& out) {
    visit_points(out);
    out.anchor("channel_offset", channel_offset)
        .field("extend_left", extend_left)
        .field("extend_right", extend_right)
        .field("fill", fill)
        .field("fill_opacity", fill_opacity);
}

}  // namespace mirovak
