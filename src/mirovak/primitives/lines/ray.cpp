/*
 * Ray: it starts at the first point and runs through the second until it leaves the drawing area.
 * The direction is normalised and then pushed out far enough to clear the area.
 */
#include "mirovak/primitives/lines/ray.hpp"

#include <cmath>

#include "mirovak/primitives/stroke.hpp"

namespace mirovak {

std::unique_ptr<Primitive> Ray::create(std::span<const PrimitivePoint> points,
                                       std::string_view color) {
    return std::make_unique<Ray>(factory_data(color, 2.0), two_points_or_repeat(points));
}

void Ray::render(RenderContext& context, bool) const {
    const PixelSnapper crisp(context.dpr());
    const double x1 = context.bar_to_x(bar1);
    const double y1 = context.price_to_y(price1);
    const double dx = context.bar_to_x(bar2) - x1;
    const double dy = context.price_to_y(price2) - y1;
    const double width = context.chart_width();
    // The length is measured in pixels, so the direction is taken from the screen positions rather
    // than from the bar/price values.
    const double length = std::sqrt(dx * dx + dy * dy);

    // Far enough along the direction to leave the drawing area; a zero-length
    // ray points right.
    double end_x = width;
    // These are the fallback ends, used when the two points coincide: a horizontal run to the
    // right edge.
    double end_y = y1;
    if (length > 0.001) {
        // width + height is at least the area's diagonal, so from any start inside the area the
        // end lands outside it. For an 800 by 600 area the reach is 1400, while the diagonal is
        // 1000.
        const double reach = width + context.chart_height();
        end_x = x1 + dx / length * reach;
        end_y = y1 + dy / length * reach;
    }
    stroke_styled_segment(context, data_, crisp, x1, y1, end_x, end_y);
}

std::optional<TextAnchor> Ray::text_anchor(const RenderContext& context) const {
    return segment_anchor(context);
}

}  // namespace mirovak
