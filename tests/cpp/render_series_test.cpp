/*
 * Checks the renderers for price series, indicator vectors, level lines and signal markers against
 * their exact SVG text. Candle and line renderers record into a RenderBatch, which replayed()
 * plays into a fresh SvgBackend. The volume, indicator, level and marker renderers write straight
 * to a backend. Every test shares the bars_x and values_y mappings, and the expected coordinates
 * below are read through them. Non-finite prices and values are expected to be skipped without
 * moving later bars.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "mirovak/render/indicator_renderer.hpp"
#include "mirovak/render/series_renderer.hpp"
#include "mirovak/render/signal_markers.hpp"
#include "mirovak/render/svg_backend.hpp"

namespace mirovak {
namespace {

constexpr double nan = std::numeric_limits<double>::quiet_NaN();
constexpr double inf = std::numeric_limits<double>::infinity();

// Bars at x = 10 i + 5, values at y = 100 − v.
const BarMapping bars_x{10};
const ValueMapping values_y{100, 100, 0, 100, false};

// Gives recorded batches a text form that can be compared with expected SVG.
std::string replayed(const RenderBatch& batch) {
    SvgBackend backend(100, 100, 1);
    batch.replay(backend);
    return backend.content();
}

std::size_t count(const std::string& content, const std::string& what) {
    std::size_t n = 0;
    for (std::size_t at = content.find(what); at != std::string::npos; at = content.find(what, at + 1)) ++n;
    return n;
}

// A 100 × 100 chart carrying the given bars, for tests that need chart-derived style options.
Chart chart_with(std::vector<Bar> bars) { return Chart::make(100, 100).with_bars(std::move(bars)); }

TEST(RenderSeries, CandlesticksAsExactText) {
    // Bars read as time, open, high, low, close and volume, matching the wick and body coordinates
    // below.
    const Chart chart = chart_with({
        {0, 10, 30, 5, 20, 0},    // up
        {0, 20, 25, 10, 12, 0},   // down
        {0, 20, nan, 10, 12, 0},  // skipped, the next keeps its index
        {0, 20, 25, 10, inf, 0},  // skipped
        {0, 50, 50, 50, 50, 0},   // doji: up, one pixel high
    });
    RenderBatch batch;
    render_candlesticks(batch, chart.bars, CandlestickStyleOptions::from_chart(chart), bars_x, values_y, 8, 1);
    // The up candle at x 5 has a wick from high 30 to low 5, drawn at y 70.5 to 95.5, half a pixel
    // off. Its body starts at x 5 − 8 / 2 = 1 and runs from close 20 (y 80) down 10 to open 10.
    // The doji at index 4 keeps x 45, and its zero-height body still draws 1 pixel.
    EXPECT_EQ(replayed(batch),
              "<line x1=\"5.50\" y1=\"70.50\" x2=\"5.50\" y2=\"95.50\" stroke=\"#26a69a\" stroke-width=\"1.00\"/>\n"
              "<rect x=\"1.00\" y=\"80.00\" width=\"8.00\" height=\"10.00\" fill=\"#26a69a\"/>\n"
              "<line x1=\"15.50\" y1=\"75.50\" x2=\"15.50\" y2=\"90.50\" stroke=\"#ef5350\" stroke-width=\"1.00\"/>\n"
              "<rect x=\"11.00\" y=\"80.00\" width=\"8.00\" height=\"8.00\" fill=\"#ef5350\"/>\n"
              "<line x1=\"45.50\" y1=\"50.50\" x2=\"45.50\" y2=\"50.50\" stroke=\"#26a69a\" stroke-width=\"1.00\"/>\n"
              "<rect x=\"41.00\" y=\"50.00\" width=\"8.00\" height=\"1.00\" fill=\"#26a69a\"/>\n");
}

TEST(RenderSeries, CandleBodiesSnapToDevicePixels) {
    const Chart chart = chart_with({{0, 10, 30, 5, 20, 0}});
    const auto body = [&](double dpr) {
        RenderBatch batch;
        render_candlesticks(batch, chart.bars, CandlestickStyleOptions::from_chart(chart), BarMapping{7.3},
                            values_y, 5.84, dpr);
        const std::string text = replayed(batch);
        return text.substr(text.find("<rect"));
    };
    // The body's left edge is 3.65 − 2.92 = 0.73. It becomes 0.5 at ratio 2 and 0 at ratio 1, and
    // the width 5.84 becomes 6 in both.
    EXPECT_EQ(body(2), "<rect x=\"0.50\" y=\"80.00\" width=\"6.00\" height=\"10.00\" fill=\"#26a69a\"/>\n");
    EXPECT_EQ(body(1), "<rect x=\"0.00\" y=\"80.00\" width=\"6.00\" height=\"10.00\" fill=\"#26a69a\"/>\n");
    // A pixel ratio that cannot be used draws as 1.
    for (double dpr : {0.0, -2.0, nan, inf}) EXPECT_EQ(body(dpr), body(1)) << dpr;
}

TEST(RenderSeries, OutlinedCandlesAddABorderInTheBodyColour) {
    // Series kind 1 adds a stroked outline over the body.
    Chart chart = chart_with({{0, 20, 25, 10, 12, 0}}).with_series_kind(1);
    chart.theme.down_color = "not a colour";
    RenderBatch batch;
    render_candlesticks(batch, chart.bars, CandlestickStyleOptions::from_chart(chart), bars_x, values_y, 8, 1);
    const std::string text = replayed(batch);
    // The invalid down colour falls back to #000000 for both fill and stroke.
    EXPECT_NE(text.find("<rect x=\"1.00\" y=\"80.00\" width=\"8.00\" height=\"8.00\" fill=\"#000000\"/>\n"
                        "<rect x=\"1.00\" y=\"80.00\" width=\"8.00\" height=\"8.00\" stroke=\"#000000\" "
                        "stroke-width=\"1.00\" fill=\"none\"/>\n"),
              std::string::npos);
}

TEST(RenderSeries, LineSeriesBridgesGaps) {
    const Chart chart = chart_with({{0, 0, 0, 0, 1, 0}, {0, 0, 0, 0, nan, 0}, {0, 0, 0, 0, 3, 0}, {0, 0, 0, 0, -inf, 0}})
                            .line();
    ChartLayout layout;
    layout.bars = bars_x;
    SvgBackend backend(100, 100, 1);
    // Closes are 1, NaN, 3 and −inf. The NaN is skipped, so the path joins bars 0 and 2 directly,
    // and the trailing −inf adds nothing.
    render_price_series(backend, chart, layout, values_y);
    EXPECT_EQ(backend.content(), "<path d=\"M5.00 99.00 L25.00 97.00\" stroke=\"#26a69a\" stroke-width=\"3.00\" fill=\"none\"/>\n");

    LineStyleOptions options = LineStyleOptions::from_chart(chart);
    // Steps run across at the old value, then vertically to the new one. line_style 2 is expected
    // as a 6,6 dash at width 3.
    options.line_type = static_cast<std::uint8_t>(LineType::Steps);
    options.line_style = 2;
    RenderBatch steps;
    render_line(steps, chart.bars, options, bars_x, values_y);
    EXPECT_EQ(replayed(steps), "<path d=\"M5.00 99.00 L25.00 99.00 L25.00 97.00\" stroke=\"#26a69a\" stroke-width=\"3.00\" "
                               "stroke-dasharray=\"6.00,6.00\" fill=\"none\"/>\n");

    // Curved: ten spline samples per pair of neighbours, through every point.
    const Chart three = chart_with({{0, 0, 0, 0, 1, 0}, {0, 0, 0, 0, 5, 0}, {0, 0, 0, 0, 2, 0}});
    options.line_type = static_cast<std::uint8_t>(LineType::Curved);
    options.line_style = 0;
    RenderBatch curved;
    render_line(curved, three.bars, options, bars_x, values_y);
    const std::string text = replayed(curved);
    // Three points make two neighbour pairs, so 2 × 10 = 20 segments follow the first move.
    EXPECT_EQ(count(text, " L"), 20u);
    EXPECT_NE(text.find("M5.00 99.00 "), std::string::npos);
    EXPECT_NE(text.find(" L15.00 95.00 "), std::string::npos);
    EXPECT_NE(text.find(" L25.00 98.00\""), std::string::npos);
}

TEST(RenderSeries, VolumeBarsScaleToTheLargestFiniteVolume) {
    const std::vector<Bar> bars{{0, 1, 1, 1, 2, 10}, {0, 2, 1, 1, 1, 5}, {0, 1, 1, 1, 1, nan}, {0, 1, 1, 1, 1, inf}};
    Indicator volume = Indicator::make("volume", "Volume").add_vector(IndicatorVector::make("Volume", VectorStyle::histogram()));
    SvgBackend backend(40, 100, 1);
    // Heights scale to the largest finite volume, 10, over 20 pixels, so volume 5 gives 10. Colour
    // follows close against open. The NaN and infinite volumes draw nothing.
    render_volume_bars(backend, bars, volume, bars_x, 100, 20, 40);
    EXPECT_EQ(backend.content(),
              "<rect x=\"1.00\" y=\"80.00\" width=\"8.00\" height=\"20.00\" fill=\"#26a69a\"/>\n"
              "<rect x=\"11.00\" y=\"90.00\" width=\"8.00\" height=\"10.00\" fill=\"#ef5350\"/>\n");

    // No positive volume draws nothing.
    const std::vector<Bar> quiet{{0, 1, 1, 1, 1, 0}, {0, 1, 1, 1, 1, -3}};
    SvgBackend nothing(40, 100, 1);
    render_volume_bars(nothing, quiet, volume, bars_x, 100, 20, 40);
    EXPECT_EQ(nothing.content(), "");
}

IndicatorVector vector_of(VectorStyle style, std::vector<double> values) {
    IndicatorVector vector = IndicatorVector::make("v", std::move(style));
    vector.values = std::move(values);
    return vector;
}

std::string drawn(const IndicatorVector& vector) {
    SvgBackend backend(40, 100, 1);
    std::vector<Point> scratch;
    render_indicator_vector(backend, vector, {}, bars_x, values_y, 40, 4, scratch);
    return backend.content();
}

TEST(RenderSeries, VectorStyles) {
    // Non-finite values are skipped, so the line joins index 1 at (15, 50) and index 3 at (35,
    // 40).
    EXPECT_EQ(drawn(vector_of(VectorStyle::line("#ff0000", 2), {nan, 50, inf, 60})),
              "<polyline points=\"15.00,50.00 35.00,40.00\" stroke=\"#ff0000\" stroke-width=\"2.00\" fill=\"none\"/>\n");
    // An invalid colour becomes #ffffff, and the dashed style draws at width 1 with a 4,4 dash.
    EXPECT_EQ(drawn(vector_of(VectorStyle::dashed("bad"), {1, 2})),
              "<polyline points=\"5.00,99.00 15.00,98.00\" stroke=\"#ffffff\" stroke-width=\"1.00\" "
              "stroke-dasharray=\"4.00,4.00\" fill=\"none\"/>\n");
    // The expected stroke width is 3, not 9.
    EXPECT_EQ(drawn(vector_of(VectorStyle{SolidLineVectorStyle{"#00ff00", 9, 3}}, {1, 2})),
              "<polyline points=\"5.00,99.00 15.00,98.00\" stroke=\"#00ff00\" stroke-width=\"3.00\" fill=\"none\"/>\n");
    // A single finite point draws no line.
    EXPECT_EQ(drawn(vector_of(VectorStyle::line("#ff0000", 2), {nan, 50})), "");

    IndicatorVector histogram = vector_of(VectorStyle::histogram(), {0, -10, 20, nan});
    histogram.colors = {false};
    // Zero draws a 1-pixel bar, red from the false flag. −10 hangs 10 down from y 100 in red, and
    // 20 rises to y 80 in green, though the flag list has only one entry. NaN draws nothing.
    EXPECT_EQ(drawn(histogram),
              "<rect x=\"1.00\" y=\"100.00\" width=\"8.00\" height=\"1.00\" fill=\"#ef5350\"/>\n"
              "<rect x=\"11.00\" y=\"100.00\" width=\"8.00\" height=\"10.00\" fill=\"#ef5350\"/>\n"
              "<rect x=\"21.00\" y=\"80.00\" width=\"8.00\" height=\"20.00\" fill=\"#26a69a\"/>\n");
    // A zero entry without colour flags is up.
    EXPECT_NE(drawn(vector_of(VectorStyle::histogram(), {0})).find("#26a69a"), std::string::npos);

    // Filled dots use fill only, outlined dots a 1-pixel stroke, and the colour is written in
    // lower case.
    EXPECT_EQ(drawn(vector_of(VectorStyle::dots("#FF9800", 2, true), {nan, 10})),
              "<circle cx=\"15.00\" cy=\"90.00\" r=\"2.00\" fill=\"#ff9800\" stroke=\"none\"/>\n");
    EXPECT_EQ(drawn(vector_of(VectorStyle::dots("#FF9800", 2, false), {10})),
              "<circle cx=\"5.00\" cy=\"90.00\" r=\"2.00\" stroke=\"#ff9800\" stroke-width=\"1.00\" fill=\"none\"/>\n");
    // A horizontal segment at the old value, then a vertical one to the new.
    EXPECT_EQ(drawn(vector_of(VectorStyle{StepLineVectorStyle{"#000000", 1.5}}, {10, 20})),
              "<line x1=\"5.00\" y1=\"90.00\" x2=\"15.00\" y2=\"90.00\" stroke=\"#000000\" stroke-width=\"1.50\"/>\n"
              "<line x1=\"15.00\" y1=\"90.00\" x2=\"15.00\" y2=\"80.00\" stroke=\"#000000\" stroke-width=\"1.50\"/>\n");
    EXPECT_EQ(drawn(vector_of(VectorStyle{StepLineVectorStyle{"#000000", 1.5}}, {10})), "");
    // Cloud and hidden styles write nothing through this renderer.
    EXPECT_EQ(drawn(vector_of(VectorStyle::cloud("#fff", "#000"), {1, 2})), "");
    EXPECT_EQ(drawn(vector_of(VectorStyle::hidden(), {1, 2})), "");
}

TEST(RenderSeries, LevelLines) {
    const std::vector<IndicatorLevel> levels{
        IndicatorLevel::make("#787b86", 30).dotted(),
        IndicatorLevel::make("bad", 70),
        IndicatorLevel{"#ffffff", "dash", std::nullopt, 50, 2},
    };
    SvgBackend backend(40, 100, 1);
    // Level 30 sits at y 70 across the width 730, with a 2,2 dash from the dotted style. The
    // invalid colour gives #787b86 with a 4,4 dash. The last level draws solid at width 2.
    render_level_lines(backend, levels, values_y, 730);
    EXPECT_EQ(backend.content(),
              "<line x1=\"0.00\" y1=\"70.00\" x2=\"730.00\" y2=\"70.00\" stroke=\"#787b86\" stroke-width=\"1.00\" "
              "stroke-dasharray=\"2.00,2.00\"/>\n"
              "<line x1=\"0.00\" y1=\"30.00\" x2=\"730.00\" y2=\"30.00\" stroke=\"#787b86\" stroke-width=\"1.00\" "
              "stroke-dasharray=\"4.00,4.00\"/>\n"
              "<line x1=\"0.00\" y1=\"50.00\" x2=\"730.00\" y2=\"50.00\" stroke=\"#ffffff\" stroke-width=\"2.00\"/>\n");
}

TEST(RenderSeries, SignalMarkers) {
    std::vector<SignalConfig> signals{
        SignalConfig::make(SignalKind::Buy, 3, 50),
        SignalConfig::make(SignalKind::Sell, 0, 50).with_label("S<1>"),
        SignalConfig::make(SignalKind::TakeProfit, 0, 50),
        SignalConfig::make(SignalKind::Custom, 0, 50),
    };
    signals[2].color = "#0000ff";  // a take-profit dot keeps its own colour
    signals[3].color = "#0000ff";
    // Size 0.5 is expected to halve the dot: radius 3 against the take-profit's 6.
    signals[3].size = 0.5;
    SvgBackend backend(100, 100, 1);
    // Spacing 7.3 centres bar 3 at 25.55 and bar 0 at 3.65. Buy draws an upward triangle reaching
    // 6 above and below price 50 and 6 to each side. Sell points down, and its escaped label
    // starts 12 to the right.
    render_signal_markers(backend, signals, BarMapping{7.3}, values_y);
    // The take-profit circle is expected in #26a69a with radius 6, and the custom one in #0000ff
    // with radius 3.
    EXPECT_EQ(backend.content(),
              "<path d=\"M25.55 44.00 L19.55 56.00 L31.55 56.00 Z\" fill=\"#26a69a\" stroke=\"none\"/>\n"
              "<path d=\"M3.65 56.00 L-2.35 44.00 L9.65 44.00 Z\" fill=\"#ef5350\" stroke=\"none\"/>\n"
              "<text x=\"15.65\" y=\"50.00\" fill=\"#ef5350\" font-family=\"sans-serif\" font-size=\"10.0\" "
              "text-anchor=\"start\" dominant-baseline=\"central\">S&lt;1&gt;</text>\n"
              "<circle cx=\"3.65\" cy=\"50.00\" r=\"6.00\" fill=\"#26a69a\" stroke=\"none\"/>\n"
              "<circle cx=\"3.65\" cy=\"50.00\" r=\"3.00\" fill=\"#0000ff\" stroke=\"none\"/>\n");
}

}  // namespace
}  // namespace mirovak
