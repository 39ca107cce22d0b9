// Drawing that indicators rely on beyond plain lines: session steps, lines
// broken where a trend flips, filled clouds, rising/falling histogram colours
// and the legend.

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "mirovak/render/chart_renderer.hpp"
#include "mirovak/render/cloud_fill.hpp"
#include "mirovak/render/indicator_renderer.hpp"
#include "mirovak/render/legend.hpp"
#include "mirovak/render/svg_backend.hpp"

namespace mirovak {
namespace {

constexpr double nan = std::numeric_limits<double>::quiet_NaN();

// Bars at x = 10 k + 5, values at y = 100 − v.
const BarMapping bars_x{10};
const ValueMapping values_y{100, 100, 0, 100, false};

IndicatorVector vector_of(std::string name, VectorStyle style, std::vector<double> values) {
    IndicatorVector vector = IndicatorVector::make(std::move(name), std::move(style));
    vector.values = std::move(values);
    return vector;
}

// The indicator as the chart draws it: cloud fills, then every vector.
std::string drawn(const Indicator& indicator) {
    SvgBackend backend(60, 100, 1);
    std::vector<Point> scratch;
    render_cloud_fills(backend, indicator, bars_x, values_y);
    for (const IndicatorVector& vector : indicator.vectors) {
        render_indicator_vector(backend, vector, indicator.vectors, bars_x, values_y, 60, 6, scratch);
    }
    return backend.content();
}

TEST(RenderIndicatorPresentation, SteppedLevelsAreFlatPerRunWithoutJoins) {
    const Indicator pivots = Indicator::make("pp", "Pivot Points")
                                 .add_vector(vector_of("PP", VectorStyle::stepped("#787b86", 1, false),
                                                       {nan, 10, 10, 20, nan, 20}))
                                 .add_vector(vector_of("R1", VectorStyle::stepped("#ef5350", 1, true), {nan, nan}));
    // Runs [1, 2], [3] and [5] each span their bars' full width; the change of
    // value at 3 and the gap at 4 are not bridged.
    EXPECT_EQ(drawn(pivots),
              "<path d=\"M10.00 90.00 L30.00 90.00 M30.00 80.00 L40.00 80.00 M50.00 80.00 L60.00 80.00\" "
              "stroke=\"#787b86\" stroke-width=\"1.00\" fill=\"none\"/>\n");
}

TEST(RenderIndicatorPresentation, SplitLineBreaksWhereItsDirectionFlips) {
    // Direction +1 on bars 0-2, -1 on 3-5: two polylines, no join from bar 2
    // to bar 3. A missing value inside a run is bridged as on any line; a run
    // of one point (bar 6) draws nothing, and a direction named but absent
    // draws the line whole.
    const auto supertrend = [](std::string split_by) {
        return Indicator::make("st", "Supertrend")
            .add_vector(vector_of("Supertrend", VectorStyle::split_line("#2196f3", 2, std::move(split_by)),
                                  {10, nan, 12, 40, 38, 36, 20}))
            .add_vector(vector_of("Direction", VectorStyle::hidden(), {1, 1, 1, -1, -1, -1, 1}));
    };
    EXPECT_EQ(drawn(supertrend("Direction")),
              "<polyline points=\"5.00,90.00 25.00,88.00\" stroke=\"#2196f3\" stroke-width=\"2.00\" fill=\"none\"/>\n"
              "<polyline points=\"35.00,60.00 45.00,62.00 55.00,64.00\" stroke=\"#2196f3\" stroke-width=\"2.00\" "
              "fill=\"none\"/>\n");
    EXPECT_EQ(drawn(supertrend("Trend")),
              "<polyline points=\"5.00,90.00 25.00,88.00 35.00,60.00 45.00,62.00 55.00,64.00 65.00,80.00\" "
              "stroke=\"#2196f3\" stroke-width=\"2.00\" fill=\"none\"/>\n");
}

TEST(RenderIndicatorPresentation, CloudFillsBetweenItsPairInTwoColours) {
    Indicator ichimoku = Indicator::make("ichimoku", "Ichimoku")
                             .add_vector(vector_of("A", VectorStyle::line("#26a69a80", 1), {20, 20, 10, nan, 10, 10}))
                             .add_vector(vector_of("B", VectorStyle::cloud("#26a69a20", "#ef535020", "A"),
                                                   {10, 10, 20, nan, 5, 5}));
    // A ≥ B on bars 0-1 and 4-5 (first colour, one path), A < B on bar 2
    // (second colour); the pieces meet where the lines cross at bar 1.5 and
    // stop at the gap. Then A's line and B's own line in its second colour.
    EXPECT_EQ(drawn(ichimoku),
              "<path d=\"M5.00 80.00 L15.00 80.00 L20.00 85.00 L20.00 85.00 L15.00 90.00 L5.00 90.00 Z "
              "M45.00 90.00 L55.00 90.00 L55.00 95.00 L45.00 95.00 Z\" fill=\"rgba(38,166,154,0.30196078431372547)\" "
              "stroke=\"none\"/>\n"
              "<path d=\"M20.00 85.00 L25.00 90.00 L25.00 80.00 L20.00 85.00 Z\" "
              "fill=\"rgba(239,83,80,0.30196078431372547)\" stroke=\"none\"/>\n"
              "<polyline points=\"5.00,80.00 15.00,80.00 25.00,90.00 45.00,90.00 55.00,90.00\" "
              "stroke=\"rgba(38,166,154,0.5019607843137255)\" stroke-width=\"1.00\" fill=\"none\"/>\n"
              "<polyline points=\"5.00,90.00 15.00,90.00 25.00,80.00 45.00,95.00 55.00,95.00\" "
              "stroke=\"rgba(239,83,80,0.5019607843137255)\" stroke-width=\"1.00\" fill=\"none\"/>\n");

    // One colour for both sides: a single path. The cloud listed first (the
    // Bollinger upper band before the lower) fills the same way.
    const Indicator bands = Indicator::make("bb", "BB")
                                .add_vector(vector_of("Upper", VectorStyle::cloud("#2196F320", "#2196F320", "Lower"),
                                                      {30, 30}))
                                .add_vector(vector_of("Lower", VectorStyle::hidden(), {10, 50}));
    const std::string fill = drawn(bands);
    EXPECT_EQ(fill.find("<path d=\"M5.00 70.00 L10.00 70.00 L10.00 70.00 L5.00 90.00 Z M10.00 70.00 L15.00 70.00 "
                        "L15.00 50.00 L10.00 70.00 Z\" fill=\"rgba(33,150,243,0.30196078431372547)\" stroke=\"none\"/>\n"),
              0u)
        << fill;

    // Without a partner, or naming a vector that is not there, a cloud draws nothing.
    for (const char* partner : {"", "Nowhere"}) {
        const Indicator lone = Indicator::make("c", "C")
                                   .add_vector(vector_of("A", VectorStyle::hidden(), {1, 2}))
                                   .add_vector(vector_of("B", VectorStyle::cloud("#fff", "#000", partner), {2, 1}));
        SvgBackend backend(60, 100, 1);
        render_cloud_fills(backend, lone, bars_x, values_y);
        EXPECT_EQ(backend.content(), "") << partner;
    }
}

TEST(RenderIndicatorPresentation, HistogramFlagsColourRisingAndFalling) {
    // An oscillator below zero but rising is drawn in the up colour; above
    // zero but falling in the down colour; bars beyond the flags by sign.
    IndicatorVector ao = vector_of("AO", VectorStyle::histogram(), {-20, -10, 10, 5, -5});
    ao.colors = {false, true, true, false};
    const Indicator indicator = Indicator::make("ao", "AO").add_vector(std::move(ao));
    EXPECT_EQ(drawn(indicator),
              "<rect x=\"1.00\" y=\"100.00\" width=\"8.00\" height=\"20.00\" fill=\"#ef5350\"/>\n"
              "<rect x=\"11.00\" y=\"100.00\" width=\"8.00\" height=\"10.00\" fill=\"#26a69a\"/>\n"
              "<rect x=\"21.00\" y=\"90.00\" width=\"8.00\" height=\"10.00\" fill=\"#26a69a\"/>\n"
              "<rect x=\"31.00\" y=\"95.00\" width=\"8.00\" height=\"5.00\" fill=\"#ef5350\"/>\n"
              "<rect x=\"41.00\" y=\"100.00\" width=\"8.00\" height=\"5.00\" fill=\"#ef5350\"/>\n");
}

TEST(RenderIndicatorPresentation, LegendValueFormat) {
    const struct {
        double value;
        const char* text;
    } cases[] = {
        {123.456, "123.46"}, {-1, "-1.00"},       {99999.994, "99999.99"}, {1234567.8, "1234568"},
        {0.12345, "0.1235"}, {-0.000123456, "-0.0001235"}, {0, "0.00"},  {-0.0000000000001, "0.000000000000"},
    };
    for (const auto& c : cases) EXPECT_EQ(format_legend_value(c.value), c.text) << c.value;
}

TEST(RenderIndicatorPresentation, LegendWritesNamesAndLastValues) {
    IndicatorVector ao = vector_of("AO", VectorStyle::histogram(), {3, 2});
    ao.colors = {true, false};
    const Indicator sma = Indicator::make("sma", "SMA <20>")
                              .add_vector(vector_of("SMA", VectorStyle::line("#FF980080", 1), {1, 123.456, nan}));
    const Indicator supertrend = Indicator::make("st", "Supertrend")
                                     .add_vector(vector_of("Line", VectorStyle::dots("bad", 2, true), {}))
                                     .add_vector(vector_of("Direction", VectorStyle::hidden(), {1, -1}));
    const Indicator oscillator = Indicator::make("ao", "AO").add_vector(std::move(ao));
    Indicator volume = Indicator::make("volume", "Volume").add_vector(vector_of("Volume", VectorStyle::histogram(), {}));
    volume.placement = BottomBandPlacement{0.2};
    const Indicator* indicators[] = {&sma, &supertrend, &oscillator, &volume};
    const std::vector<Bar> bars{{0, 1, 2, 1, 2, 1500}, {0, 2, 2, 1, 1, nan}};

    SvgBackend backend(60, 100, 1);
    render_legend(backend, indicators, bars, 40, ThemeColors{Color::rgb(0x13, 0x17, 0x22), {}, {}, Color::rgb(1, 2, 3)});
    const std::string style = "font-family=\"sans-serif\" font-size=\"11.0\" text-anchor=\"start\" "
                              "dominant-baseline=\"central\"";
    const auto shade = [](const char* y, const char* width) {
        return std::string("<rect x=\"3.00\" y=\"") + y + "\" width=\"" + width +
               "\" height=\"16.00\" fill=\"rgba(19,23,34,0.7019607843137254)\"/>\n";
    };
    // Each line on a shade of the background as wide as its texts; names are
    // escaped; values follow the estimated width plus 8; the hidden
    // direction and the empty line are left out; the histogram's value is in
    // its last bar's colour, the volume band's the last finite volume.
    EXPECT_EQ(backend.content(),
              shade("44.00", "112.56") + "<text x=\"6.00\" y=\"52.00\" fill=\"#010203\" " + style +
                  ">SMA &lt;20&gt;</text>\n" + "<text x=\"74.06\" y=\"52.00\" fill=\"#ff9800\" " + style +
                  ">123.46</text>\n" + shade("60.00", "69.69") + "<text x=\"6.00\" y=\"68.00\" fill=\"#010203\" " +
                  style + ">Supertrend</text>\n" + shade("76.00", "54.92") +
                  "<text x=\"6.00\" y=\"84.00\" fill=\"#010203\" " + style + ">AO</text>\n" +
                  "<text x=\"30.50\" y=\"84.00\" fill=\"#ef5350\" " + style + ">2.00</text>\n" +
                  shade("92.00", "103.21") + "<text x=\"6.00\" y=\"100.00\" fill=\"#010203\" " + style +
                  ">Volume</text>\n" + "<text x=\"57.67\" y=\"100.00\" fill=\"#26a69a\" " + style +
                  ">1500.00</text>\n");
}

TEST(RenderIndicatorPresentation, LegendIsOptInPerPane) {
    std::vector<Bar> bars;
    for (int i = 0; i < 20; ++i) bars.push_back({1704067200 + 86400 * i, 10.0 + i, 12.0 + i, 9.0 + i, 11.0 + i, 100});
    const Indicator overlay = Indicator::make("sma", "SMA 3").add_vector(
        vector_of("SMA", VectorStyle::line("#2196F3", 1), std::vector<double>(20, 15)));
    Indicator rsi = Indicator::make("rsi", "RSI 14").add_vector(
        vector_of("RSI", VectorStyle::line("#9C27B0", 1), std::vector<double>(20, 55.5)));
    rsi.placement = SeparatePanePlacement{0.2};
    const Chart chart = Chart::make(800, 600).with_bars(bars).indicator(overlay).indicator(rsi);

    const std::string plain = ChartRenderer::render_svg(chart);
    EXPECT_EQ(plain.find(">SMA 3<"), std::string::npos);
    const std::string with_legend = ChartRenderer::render_svg(Chart(chart).legend(true));
    // The overlay's line at the price pane's top, the pane's at the pane's top (456 + 4).
    EXPECT_NE(with_legend.find("<text x=\"6.00\" y=\"12.00\" fill=\"#b2b5be\""), std::string::npos);
    EXPECT_NE(with_legend.find(">SMA 3</text>\n<text x=\"52.94\" y=\"12.00\" fill=\"#2196f3\""), std::string::npos);
    EXPECT_NE(with_legend.find("<text x=\"6.00\" y=\"472.00\" fill=\"#b2b5be\""), std::string::npos);
    EXPECT_NE(with_legend.find(">55.50</text>"), std::string::npos);
    EXPECT_EQ(ChartRenderer::render_svg(Chart(chart).legend(true).legend(false)), plain);
}

}  // namespace
}  // namespace mirovak
