/*
 * Creates, draws and lists the fields of the anchored VWAP. render limits the bars to those from
 * the anchor bar on, builds the running series from the window's first bar, and traces the average
 * line, a start dot and optional bands. With no series it hands over to render_level, which draws
 * a horizontal level from the anchor to the right edge instead. Both paths set up the line through
 * begin_vwap_line, so the tool's own dash table applies.
 */
#include "mirovak/primitives/volume/anchored_vwap.hpp"

#include <array>
#include <limits>
#include <numbers>

#include "mirovak/primitives/bar_data/bar_window.hpp"
#include "mirovak/primitives/stroke.hpp"
#include "mirovak/primitives/volume/vwap_series.hpp"

namespace mirovak {

namespace {

// The line's own dash table: the short patterns scale with the device pixel
// ratio. Solid is the empty pattern.
std::array<double, 2> vwap_dash(PrimitiveLineStyle style, double dpr) {
    // The short patterns scale with the device pixel ratio, while largedashed and sparsedotted
    // keep fixed lengths. At dpr 2, dashed becomes {20, 10} but largedashed stays {12, 6}.
    switch (style) {
        case PrimitiveLineStyle::solid: return {};
        case PrimitiveLineStyle::dotted: return {2.0 * dpr, 3.0 * dpr};
        case PrimitiveLineStyle::dashed: return {10.0 * dpr, 5.0 * dpr};
        case PrimitiveLineStyle::largedashed: return {12.0, 6.0};
        case PrimitiveLineStyle::sparsedotted: return {2.0, 8.0};
    }
    return {};
}

// Stroke colour, width and the line's dash.
void begin_vwap_line(RenderContext& context, const PrimitiveData& data, double dpr) {
    context.set_stroke_color(data.color.stroke);
    context.set_stroke_width(data.width);
    const std::array<double, 2> dash = vwap_dash(data.style, dpr);
    // The array always holds two values, so solid's zero entries are cut down to an empty span
    // instead of being passed on as a dash.
    context.set_line_dash(std::span<const double>(dash).first(
        data.style == PrimitiveLineStyle::solid ? 0 : dash.size()));
}

}  // namespace

std::unique_ptr<Primitive> AnchoredVwap::create(std::span<const PrimitivePoint> points,
                                                std::string_view color) {
    auto tool = std::make_unique<AnchoredVwap>(factory_data(color, 2.0));
    if (!points.empty()) {
        tool->anchor_bar = points[0].bar;
        tool->anchor_price = points[0].price;
    }
    return tool;
}

void AnchoredVwap::render(RenderContext& context, bool) const {
    const std::span<const Bar> bars = context.bars();
    // An empty window skips building the series, and the level fallback is drawn instead.
    const BarWindow window = bars_between(bars.size(), anchor_bar, std::numeric_limits<double>::infinity());
    const std::vector<VwapPoint> series =
        window.empty() ? std::vector<VwapPoint>{} : anchored_vwap_series(bars, window.first);
    if (series.empty()) {
        render_level(context);
        return;
    }

    // A line through the running average at each bar and, when shown, the
    // bands at 1 and `band_multiplier` deviations on either side.
    const auto trace = [&](double deviations) {
        context.begin_path();
        for (const VwapPoint& point : series) {
            const double x = context.bar_to_x(static_cast<double>(point.bar));
            const double y = context.price_to_y(point.average + deviations * point.deviation);
            // The first point is found by comparing addresses; it opens the path, and each later
            // point extends it.
            if (&point == &series.front()) {
                context.move_to(x, y);
            } else {
                context.line_to(x, y);
            }
        }
        context.stroke();
    };
    const double dpr = context.dpr();
    begin_vwap_line(context, data_, dpr);
    trace(0.0);
    end_stroke(context);

    // The dot marks the first point of the series at its running average, which can differ from
    // the anchor price.
    const VwapPoint& start = series.front();
    context.set_fill_color(data_.color.stroke);
    context.begin_path();
    context.arc(context.bar_to_x(static_cast<double>(start.bar)), context.price_to_y(start.average),
                4.0 * dpr, 0.0, 2.0 * std::numbers::pi);
    context.fill();

    if (show_bands) {
        context.set_global_alpha(0.3);
        // With the default multiplier of 2, the four bands lie at the average ±1 and ±2
        // deviations, all drawn at 30% alpha.
        for (const double deviations : {1.0, -1.0, band_multiplier, -band_multiplier}) trace(deviations);
        context.set_global_alpha(1.0);
    }
}

void AnchoredVwap::render_level(RenderContext& context) const {
    const PixelSnapper crisp(context.dpr());
    const double dpr = crisp.dpr();
    const double width = context.chart_width();
    const double x = context.bar_to_x(anchor_bar);
    const double y = context.price_to_y(anchor_price);

    begin_vwap_line(context, data_, dpr);
    // The level runs at the anchor price from the anchor's x to x = chart width, the right edge.
    stroke_segment(context, crisp, x, y, width, y);
    end_stroke(context);

    context.set_fill_color(data_.color.stroke);
    context.begin_path();
    context.arc(x, y, 4.0 * dpr, 0.0, 2.0 * std::numbers::pi);
    context.fill();

    if (show_bands) {
        // Without bars there is no deviation: the bands keep a fixed price distance.
        const double offset = band_multiplier * 10.0;
        context.set_global_alpha(0.3);
        for (const double price : {anchor_price + offset, anchor_price - offset}) {
            const double band_y = context.price_to_y(price);
            stroke_segment(context, crisp, x, band_y, width, band_y);
        }
        context.set_global_alpha(1.0);
    }
}

void AnchoredVwap::visit_fields(FieldVisitor& out) {
    // The anchor fields are written before the band settings.
    out.anchor("anchor_bar", anchor_bar)
        .anchor("anchor_price", anchor_price)
        .field("show_bands", show_bands)
        .field("band_multiplier", band_multiplier);
}

}  // namespace mirovak
