/*
 * Builds and draws the projection: create takes two points from forward_points, and render strokes
 * the base segment. When show_levels is set, render also draws one 1 px dashed line per
 * level_ratios entry, from the second point's x to the right edge.
 */
#include "mirovak/primitives/projection/projection.hpp"

#include "mirovak/primitives/projection/forward_points.hpp"
#include "mirovak/primitives/stroke.hpp"

namespace mirovak {

std::unique_ptr<Primitive> Projection::create(std::span<const PrimitivePoint> points,
                                              std::string_view color) {
    return std::make_unique<Projection>(factory_data(color, 2.0), forward_points(points));
}

void Projection::render(RenderContext& context, bool) const {
    static constexpr double level_dash[] = {4.0, 2.0};
    const PixelSnapper crisp(context.dpr());
    const double x2 = context.bar_to_x(bar2);
    begin_stroke(context, data_);
    stroke_segment(context, crisp, context.bar_to_x(bar1), context.price_to_y(price1), x2,
                   context.price_to_y(price2));
    if (show_levels) {
        const double width = context.chart_width();
        context.set_stroke_width(1.0);
        context.set_line_dash(level_dash);
        for (const double ratio : level_ratios) {
            // Each level price is price1 plus ratio times the move. For example, 100 to 110 with
            // ratio 1.618 gives 116.18, and ratio 0 redraws price1's own level.
            const double y = context.price_to_y(price1 + ratio * (price2 - price1));
            stroke_segment(context, crisp, x2, y, width, y);
        }
    }
    end_stroke(context);
}

void Projection::visit_fields(FieldVisitor& out) {
    visit_points(out);
    out.field("show_labels", show_labels).field("show_levels", show_levels);
}

}  // namespace mirovak
