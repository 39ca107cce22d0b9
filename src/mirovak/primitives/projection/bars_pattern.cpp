/*
 * Builds and draws the bars pattern from three bar anchors: create fills source_bar1, source_bar2
 * and target_bar from the points, render turns them into x positions for vertical markers and
 * dashed connectors, and visit_fields exposes the anchors plus price_offset and mirror.
 */
#include "mirovak/primitives/projection/bars_pattern.hpp"

#include <cmath>

#include "mirovak/primitives/stroke.hpp"

namespace mirovak {

std::unique_ptr<Primitive> BarsPattern::create(std::span<const PrimitivePoint> points,
                                               std::string_view color) {
    auto tool = std::make_unique<BarsPattern>(factory_data(color, 1.0));
    tool->source_bar1 = points.empty() ? 0.0 : points[0].bar;
    // For example, a single point at bar 50 gives source bars 50 and 70 and a target bar of 80.
    tool->source_bar2 = points.size() > 1 ? points[1].bar : tool->source_bar1 + 20.0;
    tool->target_bar = points.size() > 2 ? points[2].bar : tool->source_bar2 + 10.0;
    return tool;
}

void BarsPattern::render(RenderContext& context, bool) const {
    static constexpr double connector_dash[] = {4.0, 4.0};
    const PixelSnapper crisp(context.dpr());
    const double height = context.chart_height();
    const double source_x1 = context.bar_to_x(source_bar1);
    const double source_x2 = context.bar_to_x(source_bar2);
    const double target_x = context.bar_to_x(target_bar);
    // span is the on-screen width of the source range, so the fourth marker at target_x + span
    // repeats that width from the target, whichever way round the source bars lie.
    const double span = std::abs(source_x2 - source_x1);

    begin_stroke(context, data_);
    for (const double x : {source_x1, source_x2, target_x, target_x + span}) {
        stroke_full_height(context, crisp(x), height);
    }
    context.set_line_dash(connector_dash);
    // The connectors sit 20 px above and below mid-height and join the second source marker to the
    // target marker.
    for (const double y : {height / 2 - 20.0, height / 2 + 20.0}) {
        stroke_segment(context, crisp, source_x2, y, target_x, y);
    }
    end_stroke(context);
}

void BarsPattern::visit_fields(FieldVisitor& out) {
    out.anchor("source_bar1", source_bar1)
        .anchor("source_bar2", source_bar2)
        .anchor("target_bar", target_bar)
        .field("price_offset", price_offset)
        .field("mirror", mirror);
}

}  // namespace mirovak
