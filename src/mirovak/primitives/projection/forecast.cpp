/*
 * Builds and draws the forecast ray: create takes its two points from forward_points with a stroke
 * width of 2, render extends the line through them to the chart's right edge, and text_anchor
 * boxes both points for a label.
 */
#include "mirovak/primitives/projection/forecast.hpp"

#include <cmath>

#include "mirovak/primitives/projection/forward_points.hpp"
#include "mirovak/primitives/stroke.hpp"

namespace mirovak {

std::unique_ptr<Primitive> Forecast::create(std::span<const PrimitivePoint> points,
                                            std::string_view color) {
    return std::make_unique<Forecast>(factory_data(color, 2.0), forward_points(points));
}

void Forecast::render(RenderContext& context, bool) const {
    const PixelSnapper crisp(context.dpr());
    const double width = context.chart_width();
    const double x1 = context.bar_to_x(bar1);
    const double y1 = context.price_to_y(price1);
    const double x2 = context.bar_to_x(bar2);
    const double y2 = context.price_to_y(price2);
    // Points on one vertical end the ray at the second point's height.
    const double reach = std::abs(x2 - x1) > 0.001 ? (width - x1) / (x2 - x1) : 1.0;
    stroke_styled_segment(context, data_, crisp, x1, y1, width, y1 + (y2 - y1) * reach);
}

std::optional<TextAnchor> Forecast::text_anchor(const RenderContext& context) const {
    const PrimitivePoint corners[] = {p1(), p2()};
    return points_box_text_anchor(data_, context, corners);
}

void Forecast::visit_fields(FieldVisitor& out) {
    visit_points(out);
    out.field("show_percentage", show_percentage).field("show_price", show_price);
}

}  // namespace mirovak
