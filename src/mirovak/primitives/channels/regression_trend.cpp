/*
 * Regression trend channel: between its two bars it fits a least-squares line to the chart's
 * closes. It draws bands a multiple of their deviation above and below that line, with an optional
 * dashed centre line. Without a fit it falls back to a band around the two anchor prices. render
 * and text_anchor both recompute the fit from context.bars() on every call.
 */
#include "mirovak/primitives/channels/regression_trend.hpp"

#include <array>
#include <cmath>

#include "mirovak/primitives/bar_data/bar_window.hpp"
#include "mirovak/primitives/channels/channel_drawing.hpp"
#include "mirovak/primitives/channels/close_regression.hpp"
#include "mirovak/primitives/point_completion.hpp"
#include "mirovak/primitives/stroke.hpp"

namespace mirovak {

namespace {

// The centre line's dash pattern: 4 on, 4 off.
constexpr std::array<double, 2> center_dash{4.0, 4.0};

}  // namespace

std::unique_ptr<Primitive> RegressionTrend::create(std::span<const PrimitivePoint> points,
                                                   std::string_view color) {
    return std::make_unique<RegressionTrend>(factory_data(color, 2.0), two_anchors(points, {20, 0}));
}

double RegressionTrend::band_half_width() const noexcept {
    // fmax keeps the first term when the second is not a number.
    return std::fmax(0.02 * price1, 0.15 * std::abs(price2 - price1)) * std_dev_mult * 0.5;
}

RegressionTrend::CentreLine RegressionTrend::centre_line(const RenderContext& context) const {
    const std::span<const Bar> bars = context.bars();
    // The fitted line is evaluated at bar1 and bar2, so the band ends follow the regression rather
    // than the anchor prices. When no finite close is found, the anchor prices and band_half_width
    // are used instead.
    if (const auto fit = close_regression(bars, bars_between(bars.size(), bar1, bar2))) {
        return {fit->at(bar1), fit->at(bar2), std_dev_mult * fit->deviation};
    }
    return {price1, price2, band_half_width()};
}

void RegressionTrend::render(RenderContext& context, bool) const {
    const PixelSnapper crisp(context.dpr());
    const CentreLine line = centre_line(context);
    const double x1 = context.bar_to_x(bar1);
    const double x2 = context.bar_to_x(bar2);
    // The first line passed is the upper band (centre plus half-width) and the second is the lower
    // band.
    draw_channel(context, data_, crisp,
                 {x1, context.price_to_y(line.price1 + line.half_width), x2,
                  context.price_to_y(line.price2 + line.half_width), x1,
                  context.price_to_y(line.price1 - line.half_width), x2,
                  context.price_to_y(line.price2 - line.half_width)},
                 fill, fill_opacity);
    if (show_center) {
        // The dash is set only after draw_channel has stroked both bands, so the centre segment
        // alone is dashed.
        context.set_line_dash(center_dash);
        stroke_segment(context, crisp, x1, context.price_to_y(line.price1), x2,
                       context.price_to_y(line.price2));
    }
    end_stroke(context);
}

std::optional<TextAnchor> RegressionTrend::text_anchor(const RenderContext& context) const {
    // The label follows the centre line, whether it comes from the fit or from the fallback.
    const CentreLine line = centre_line(context);
    const double x1 = context.bar_to_x(bar1);
    const double y1 = context.price_to_y(line.price1);
    const double dx = context.bar_to_x(bar2) - x1;
    const double dy = context.price_to_y(line.price2) - y1;
    return channel_label_anchor(data_, dx, dy,
                                [&](double t) { return std::pair{x1 + t * dx, y1 + t * dy}; });
}

void RegressionTrend::visit_fields(FieldVisitor& out) {
    visit_points(out);
    out.field("std_dev_mult", std_dev_mult)
        .field("use_upper_deviation", use_upper_deviation)
        .field("show_center", show_center)
        .field("fill", fill)
        .field("fill_opacity", fill_opacity)
        .field("extend_right", extend_right);
}

}  // namespace mirovak
