/*
 * Extended line: the infinite line through two anchor points, clipped to the drawing area rather
 * than stopping at the points.
 */
#include "mirovak/primitives/lines/extended_line.hpp"

#include "mirovak/primitives/lines/line_geometry.hpp"
#include "mirovak/primitives/stroke.hpp"

namespace mirovak {

std::unique_ptr<Primitive> ExtendedLine::create(std::span<const PrimitivePoint> points,
                                                std::string_view color) {
    return std::make_unique<ExtendedLine>(factory_data(color, 2.0), two_points_or_repeat(points));
}

void ExtendedLine::render(RenderContext& context, bool) const {
    const PixelSnapper crisp(context.dpr());
    // The points are converted to pixels first. extend_segment with Both then stretches them from
    // x = 0 to the chart width, while a vertical pair spans from y = 0 to the chart height
    // instead.
    const LineSegment segment =
        extend_segment(context.bar_to_x(bar1), context.price_to_y(price1), context.bar_to_x(bar2),
                       context.price_to_y(price2), ExtendMode::Both, context.chart_width(),
                       context.chart_height());
    stroke_styled_segment(context, data_, crisp, segment.x1, segment.y1, segment.x2, segment.y2);
}

std::optional<TextAnchor> ExtendedLine::text_anchor(const RenderContext& context) const {
    return segment_anchor(context);
}

}  // namespace mirovak
