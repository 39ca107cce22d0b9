/*
 * Draws the trend-based time tool: a dashed diagonal from p1 to p2, then one full-height vertical
 * line per level. Each line sits at the bar found by interpolating along the bar span p1→p2.
 * create fills in missing points with a (20, 0) offset, so the default points share a price.
 */
#include "mirovak/primitives/fibonacci/fib_trend_time.hpp"

#include <array>

#include "mirovak/primitives/fibonacci/fib_drawing.hpp"
#include "mirovak/primitives/point_completion.hpp"
#include "mirovak/primitives/stroke.hpp"

namespace mirovak {

namespace {

// Dash and gap lengths for the diagonal.
constexpr std::array<double, 2> diagonal_dash{4.0, 4.0};

}  // namespace

std::unique_ptr<Primitive> FibTrendTime::create(std::span<const PrimitivePoint> points,
                                                std::string_view color) {
    return std::make_unique<FibTrendTime>(factory_data(color, 1.0), two_anchors(points, {20, 0}));
}

void FibTrendTime::render(RenderContext& context, bool) const {
    const PixelSnapper crisp(context.dpr());
    const double x1 = context.bar_to_x(bar1);
    const double y1 = context.price_to_y(price1);
    const double x2 = context.bar_to_x(bar2);
    const double y2 = context.price_to_y(price2);
    const double height = context.chart_height();
    begin_stroke(context, data_);
    // The dash is set after begin_stroke, so it replaces the style's dash for the diagonal only.
    context.set_line_dash(diagonal_dash);
    stroke_segment(context, crisp, x1, y1, x2, y2);
    end_stroke(context);

    // Restores the tool's own dash pattern for the verticals; without this they would stay dashed
    // like the diagonal.
    context.set_line_dash(dash_pattern(data_.style));
    for (const double ratio : levels) {
        // For example, bar1 10, bar2 30 and ratio 1.618 give 10 + 1.618 × 20 = 42.36. The line can
        // fall past p2 and between bars.
        stroke_full_height(context, crisp(context.bar_to_x(bar1 + ratio * (bar2 - bar1))), height);
    }
    end_stroke(context);
}

void FibTrendTime::visit_fields(FieldVisitor& out) {
    visit_points(out);
    out.field("levels", levels).field("show_labels", show_labels);
}

}  // namespace mirovak
