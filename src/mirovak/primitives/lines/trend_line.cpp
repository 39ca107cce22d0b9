/*
 * Creates, draws and describes a trend line: the two anchors are mapped to pixels, optionally
 * stretched to the chart edges, then stroked in the record's style, and the label sits on the
 * segment.
 */
#include "mirovak/primitives/lines/trend_line.hpp"

#include "mirovak/primitives/stroke.hpp"

namespace mirovak {

std::unique_ptr<Primitive> TrendLine::create(std::span<const PrimitivePoint> points,
                                             std::string_view color) {
    return std::make_unique<TrendLine>(factory_data(color, 2.0), two_points_or_repeat(points));
}

void TrendLine::render(RenderContext& context, bool) const {
    const PixelSnapper crisp(context.dpr());
    // extend_segment gets the chart width and height so the extend mode can reach the edges of the
    // drawing area.
    const LineSegment segment =
        extend_segment(context.bar_to_x(bar1), context.price_to_y(price1), context.bar_to_x(bar2),
                       context.price_to_y(price2), extend, context.chart_width(),
                       context.chart_height());
    stroke_styled_segment(context, data_, crisp, segment.x1, segment.y1, segment.x2, segment.y2);
}

std::optional<TextAnchor> TrendLine::text_anchor(const RenderContext& context) const {
    return segment_anchor(context);
}

void TrendLine::visit_fields(FieldVisitor& out) {
    visit_points(out);
    out.choice("extend", extend, extend_mode_name).field("show_price_labels", show_price_labels);
}

}  // namespace mirovak
