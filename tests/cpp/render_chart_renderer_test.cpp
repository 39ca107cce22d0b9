/*
 * Renders charts to SVG text with ChartRenderer::render_svg and checks the result in several ways.
 * It compares exact documents for a chart without bars and for a two-bar chart, checks the order
 * in which layers appear in a full chart, and checks scale labels and level lines for flat prices
 * and an empty pane. A grid of degenerate inputs must still give a sound document, as checked by
 * expect_sound: non-finite and extreme prices, zero sizes, odd pixel ratios, and broken indicators
 * and tools. Shared helpers build bars and indicators, and walk gives a repeatable price path so
 * that two renders can be compared as text.
 */
#include "mirovak/render/chart_renderer.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <regex>
#include <string>
#include <vector>

namespace mirovak {
namespace {

constexpr double nan = std::numeric_limits<double>::quiet_NaN();
constexpr double inf = std::numeric_limits<double>::infinity();

// Counts matches even when they overlap, since each search resumes one character after the last
// hit: "aa" occurs twice in "aaa".
std::size_t count(const std::string& content, const std::string& what) {
    std::size_t n = 0;
    for (std::size_t at = content.find(what); at != std::string::npos; at = content.find(what, at + 1)) ++n;
    return n;
}

// The body of a document: every element line between </defs> and </svg>.
std::string body(const std::string& document) {
    // Skips the 8 characters of "</defs>\n". The document must contain that line, as documents
    // rendered from bars do. The body ends where the last "</svg>" begins.
    const std::size_t start = document.find("</defs>\n") + 8;
    return document.substr(start, document.rfind("</svg>") - start);
}

// One element per line, attribute values free of non-finite numbers.
void expect_sound(const std::string& document) {
    // An element is one self-closing rect, line, polyline, path or circle, or a text element with
    // plain content. A line holding two elements, or a stray fragment, fails the full match.
    static const std::regex element(R"(<(rect|line|polyline|path|circle) [^<>]*/>|<text [^<>]*>[^<>]*</text>)");
    // A non-finite word counts only at the start of a value: after a quote, parenthesis, space or
    // comma, with an optional minus. The word boundary after it keeps a token such as "info" from
    // matching.
    static const std::regex non_finite(R"((["( ,]|^)-?(NaN|nan|inf)\b)");
    const std::string elements = body(document);
    std::size_t start = 0;
    while (start < elements.size()) {
        const std::size_t end = elements.find('\n', start);
        // Every element line, the last one included, must end in a newline.
        ASSERT_NE(end, std::string::npos);
        const std::string line = elements.substr(start, end - start);
        EXPECT_TRUE(std::regex_match(line, element)) << line;
        // Only the tag up to the first '>' is searched, so text content such as a label is not
        // tested for non-finite words.
        const std::string tag = line.substr(0, line.find('>'));
        EXPECT_FALSE(std::regex_search(tag, non_finite)) << line;
        start = end + 1;
    }
}

std::vector<Bar> two_bars() {
    // Two bars one day (86400 s) apart. The first rises 10 → 20 over 5 .. 30 with volume 100; the
    // second falls 20 → 12 over 10 .. 25 with volume 50.
    return {{1704067200, 10, 30, 5, 20, 100}, {1704067200 + 86400, 20, 25, 10, 12, 50}};
}

Indicator volume() {
    Indicator indicator = Indicator::make("volume", "Volume").add_vector(IndicatorVector::make("Volume", VectorStyle::histogram()));
    // Places the volume histogram in a band at the bottom of the price pane, 0.2 of its height.
    indicator.placement = BottomBandPlacement{0.2};
    return indicator;
}

TEST(RenderChart, NoDataDocument) {
    const Chart chart = Chart::make(800, 600)
                            .indicator(volume())
                            .signal(SignalConfig::make(SignalKind::Buy, 0, 1))
                            .primitive(PrimitiveConfig::make("trend_line", {}));
    // A chart without bars gives this minimal document, and nothing of its indicator, signal or
    // tool appears.
    EXPECT_EQ(ChartRenderer::render_svg(chart),
              "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
              "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"800\" height=\"600\">\n"
              "<rect width=\"100%\" height=\"100%\" fill=\"#131722\"/>\n"
              "<text x=\"50%\" y=\"50%\" text-anchor=\"middle\" fill=\"#787b86\">No data</text>\n"
              "</svg>");
    // The background is written as given, escaped.
    const std::string odd = ChartRenderer::render_svg(Chart::make(1, 2).background("red\" onload=\"x&<y>"));
    // Quotes, the ampersand and angle brackets in the background become entities, so the value
    // cannot end the attribute early.
    EXPECT_NE(odd.find("fill=\"red&quot; onload=&quot;x&amp;&lt;y&gt;\"/>"), std::string::npos);
}

// The 200 × 130 chart leaves a 130 × 100 plot beside the 70 px price scale and above the 30 px
// time scale. Each of the two bars gets a 65 px slot, centred at 32.5 and 97.5, with a body 52 =
// 0.8 × 65 wide.
TEST(RenderChart, TwoBarChartAsExactText) {
    const Chart chart = Chart::make(200, 130)
                            .with_bars(two_bars())
                            .indicator(volume())
                            .signal(SignalConfig::make(SignalKind::Buy, 1, 25).with_label("B"));
    // Prices map 27.5 units onto 100 px, so 30 sits at y 4.55 and the buy signal's price 25 at
    // 22.73. The signal's triangle has its apex 6 px above that point and its base 6 px below, 12
    // px wide, and its label starts 12 px right of the bar centre. Volume bars are 80 wide from x
    // = 32.5 − 40 = −7.5, with volume 100 at 20 px high and 50 at 10 px.
    EXPECT_EQ(ChartRenderer::render_svg(chart),
              "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
              "<svg xmlns=\"http://www.w3.org/2000/svg\"\n"
              "     xmlns:xlink=\"http://www.w3.org/1999/xlink\"\n"
              "     width=\"200\" height=\"130\" viewBox=\"0 0 200 130\">\n"
              "<defs>\n"
              "\n"
              "</defs>\n"
              "<rect x=\"0\" y=\"0\" width=\"200\" height=\"130\" fill=\"#131722\"/>\n"
              // Candles over the range 3.75 .. 31.25 (5 .. 30 padded by 5 %).
              "<line x1=\"32.50\" y1=\"4.50\" x2=\"32.50\" y2=\"95.50\" stroke=\"#26a69a\" stroke-width=\"1.00\"/>\n"
              "<rect x=\"6.00\" y=\"40.00\" width=\"52.00\" height=\"37.00\" fill=\"#26a69a\"/>\n"
              "<line x1=\"97.50\" y1=\"22.50\" x2=\"97.50\" y2=\"77.50\" stroke=\"#ef5350\" stroke-width=\"1.00\"/>\n"
              "<rect x=\"71.00\" y=\"40.00\" width=\"52.00\" height=\"30.00\" fill=\"#ef5350\"/>\n"
              // Volume bars, 0.8 × W ÷ n wide, in the lowest fifth of the price pane.
              "<rect x=\"-7.50\" y=\"80.00\" width=\"80.00\" height=\"20.00\" fill=\"#26a69a\"/>\n"
              "<rect x=\"57.50\" y=\"90.00\" width=\"80.00\" height=\"10.00\" fill=\"#ef5350\"/>\n"
              "<path d=\"M97.50 16.73 L91.50 28.73 L103.50 28.73 Z\" fill=\"#26a69a\" stroke=\"none\"/>\n"
              "<text x=\"109.50\" y=\"22.73\" fill=\"#26a69a\" font-family=\"sans-serif\" font-size=\"10.0\" "
              "text-anchor=\"start\" dominant-baseline=\"central\">B</text>\n"
              "<rect x=\"130.00\" y=\"0.00\" width=\"70.00\" height=\"100.00\" fill=\"#131722\"/>\n"
              "<line x1=\"130.00\" y1=\"0.00\" x2=\"130.00\" y2=\"100.00\" stroke=\"#1e222d\" stroke-width=\"1.00\"/>\n"
              "<line x1=\"130.00\" y1=\"77.27\" x2=\"134.00\" y2=\"77.27\" stroke=\"#1e222d\" stroke-width=\"1.00\"/>\n"
              "<text x=\"136.00\" y=\"77.27\" fill=\"#b2b5be\" font-family=\"sans-serif\" font-size=\"11.0\" "
              "text-anchor=\"start\" dominant-baseline=\"central\">10</text>\n"
              "<line x1=\"130.00\" y1=\"40.91\" x2=\"134.00\" y2=\"40.91\" stroke=\"#1e222d\" stroke-width=\"1.00\"/>\n"
              "<text x=\"136.00\" y=\"40.91\" fill=\"#b2b5be\" font-family=\"sans-serif\" font-size=\"11.0\" "
              "text-anchor=\"start\" dominant-baseline=\"central\">20</text>\n"
              "<line x1=\"130.00\" y1=\"4.55\" x2=\"134.00\" y2=\"4.55\" stroke=\"#1e222d\" stroke-width=\"1.00\"/>\n"
              "<text x=\"136.00\" y=\"4.55\" fill=\"#b2b5be\" font-family=\"sans-serif\" font-size=\"11.0\" "
              "text-anchor=\"start\" dominant-baseline=\"central\">30</text>\n"
              "<rect x=\"0.00\" y=\"100.00\" width=\"200.00\" height=\"30.00\" fill=\"#131722\"/>\n"
              "<line x1=\"0.00\" y1=\"100.00\" x2=\"130.00\" y2=\"100.00\" stroke=\"#1e222d\" stroke-width=\"1.00\"/>\n"
              "<line x1=\"32.50\" y1=\"100.00\" x2=\"32.50\" y2=\"104.00\" stroke=\"#1e222d\" stroke-width=\"1.00\"/>\n"
              "<text x=\"32.50\" y=\"106.00\" fill=\"#b2b5be\" font-family=\"sans-serif\" font-size=\"10.0\" "
              "text-anchor=\"middle\" dominant-baseline=\"hanging\">2024</text>\n"
              "<line x1=\"97.50\" y1=\"100.00\" x2=\"97.50\" y2=\"104.00\" stroke=\"#1e222d\" stroke-width=\"1.00\"/>\n"
              "<text x=\"97.50\" y=\"106.00\" fill=\"#b2b5be\" font-family=\"sans-serif\" font-size=\"10.0\" "
              "text-anchor=\"middle\" dominant-baseline=\"hanging\">2 Jan</text>\n"
              "</svg>\n");
}

// Replaces the values of the first three vectors, in the order of the parameters. It relies on
// Indicator::macd creating at least three vectors.
Indicator macd_pane(std::vector<double> macd, std::vector<double> signal, std::vector<double> histogram) {
    Indicator indicator = Indicator::macd("macd", 12, 26, 9);
    indicator.vectors[0].values = std::move(macd);
    indicator.vectors[1].values = std::move(signal);
    indicator.vectors[2].values = std::move(histogram);
    return indicator;
}

// A single SMA line with no placement set. The layer test below finds it drawn over the price
// pane, between the wicks and the volume bars.
Indicator overlay(std::vector<double> values) {
    IndicatorVector vector = IndicatorVector::make("SMA", VectorStyle::line("#FF9800", 1.5));
    vector.values = std::move(values);
    return Indicator::make("sma", "SMA").add_vector(std::move(vector));
}

std::vector<Bar> walk(std::size_t n) {
    std::vector<Bar> bars;
    double price = 100;
    for (std::size_t i = 0; i < n; ++i) {
        // Each step moves the price by 2 × sin(0.7 i), so the path is the same on every run. High
        // and low lie 1 beyond the open and close, bars are an hour apart, and volume rises by 1
        // per bar. With i = 0 the first bar is flat at 100, with high 101 and low 99.
        const double next = price + std::sin(i * 0.7) * 2;
        bars.push_back({1700000000 + static_cast<std::int64_t>(i) * 3600, price, std::max(price, next) + 1,
                        std::min(price, next) - 1, next, 1000.0 + i});
        price = next;
    }
    return bars;
}

TEST(RenderChart, LayersInDrawingOrder) {
    PrimitiveConfig pane_tool = PrimitiveConfig::make("horizontal_line", {{0, 0.5}});
    // Sub-pane 0 is the MACD pane. Sub-pane 3 does not exist in this chart.
    pane_tool.pane = SubPane{0};
    PrimitiveConfig missing_pane = PrimitiveConfig::make("horizontal_line", {{0, 0.5}});
    missing_pane.pane = SubPane{3};
    const Chart chart = Chart::make(800, 600)
                            .with_bars(walk(100))
                            .grid(true)
                            .indicator(macd_pane(std::vector<double>(100, 1), std::vector<double>(100, -1), {2, -2}))
                            .indicator(overlay(std::vector<double>(100, 150)))
                            .indicator(volume())
                            .primitive(PrimitiveConfig::make("horizontal_line", {{0, 120}}))
                            .primitive(PrimitiveConfig::make("no_such_tool", {{0, 120}}))
                            .primitive(pane_tool)
                            .primitive(missing_pane)
                            .signal(SignalConfig::make(SignalKind::Sell, 10, 110));
    const std::string document = ChartRenderer::render_svg(chart);
    expect_sound(document);
    // Rendering the same chart twice must give identical text.
    EXPECT_EQ(document, ChartRenderer::render_svg(chart));

    // mh = 456, the MACD pane from 460, 110 high.
    const std::vector<std::string> layers = {
        "<rect x=\"0\" y=\"0\" width=\"800\" height=\"600\" fill=\"#131722\"/>",
        "<line x1=\"0.00\" y1=\"57.00\" x2=\"730.00\" y2=\"57.00\" stroke=\"#1e222d\"",  // grid
        "<line x1=\"3.50\"",                                                              // first wick
        "<polyline points=\"3.65,",                                                       // overlay
        "<rect x=\"0.45\"",                                                               // first volume bar
        "<path d=\"M0.00 ",                                                               // price pane tool
        "<path d=\"M76.65 ",                                                              // sell marker
        "<rect x=\"730.00\" y=\"0.00\" width=\"70.00\" height=\"456.00\"",                // price scale
        "<rect x=\"0.00\" y=\"460.00\" width=\"730.00\" height=\"110.00\" fill=\"#131722\"/>",
        "<line x1=\"0.00\" y1=\"460.00\" x2=\"730.00\" y2=\"460.00\" stroke=\"#1e222d\"",
        "<line x1=\"0.00\" y1=\"515.00\" x2=\"730.00\" y2=\"515.00\" stroke=\"#787b86\" stroke-width=\"1.00\" "
        "stroke-dasharray=\"2.00,2.00\"/>",  // zero level of a symmetric pane in its middle
        "<polyline points=\"3.65,",          // MACD line
        "<rect x=\"0.45\"",                  // histogram
        "<path d=\"M0.00 ",                  // pane tool
        "<rect x=\"730.00\" y=\"460.00\" width=\"70.00\" height=\"110.00\"",
        "<rect x=\"0.00\" y=\"570.00\" width=\"800.00\" height=\"30.00\"",  // time scale
    };
    // With 100 bars over the 730 px plot, each slot is 7.3 px, so the first centre is 3.65 and the
    // sell marker at bar 10 is at 76.65. Volume and histogram bars are 0.8 × 800 / 100 = 6.4 wide,
    // so they start at 3.65 − 3.2 = 0.45.
    std::size_t at = 0;
    for (const std::string& layer : layers) {
        // Each fragment is searched from just past the previous match, so the fragments must
        // appear in the order listed.
        const std::size_t found = document.find(layer, at);
        ASSERT_NE(found, std::string::npos) << layer;
        at = found + 1;
    }
    // Two horizontal lines reach the plot's right edge; the unknown tool and
    // the tool of a pane that does not exist are skipped.
    EXPECT_EQ(count(document, " L730.00 "), 2u);
}

TEST(RenderChart, TroublesomeChartsStayWellFormed) {
    // Twenty identical bars with no price range and no volume.
    const std::vector<Bar> flat(20, Bar{1700000000, 50, 50, 50, 50, 0});
    std::vector<Bar> broken = walk(30);
    // The walk is broken with one non-finite field per bar, each in a different field.
    broken[3].high = inf;
    broken[4].low = -inf;
    broken[5].close = nan;
    broken[6].volume = inf;
    broken[7].open = nan;
    // Bars with a negative time and NaN in every price and in the volume.
    const std::vector<Bar> empty_values(5, Bar{-100000, nan, nan, nan, nan, nan});
    // Values near the largest double, where ranges overflow, next to an ordinary bar. After that
    // come prices near 1e-9 whose range is only about 2e-17.
    const std::vector<Bar> huge{{0, 1e308, 1.7e308, -1.7e308, -1e308, 1e308}, {1, 1, 2, 0, 1, 1}};
    const std::vector<Bar> micro{{0, 1e-9, 1.00000001e-9, 0.99999999e-9, 1e-9, 1}, {60, 1e-9, 1e-9, 1e-9, 1e-9, 2}};

    Indicator cci = Indicator::make("cci", "CCI");
    cci.placement = SeparatePanePlacement{0.15};
    cci.range_mode = SymmetricRange{};
    cci = std::move(cci)
              .add_vector(IndicatorVector::make("CCI", VectorStyle::line("#fff", 1)))
              .add_level(IndicatorLevel::make("#787b86", 100))
              .add_level(IndicatorLevel::make("#787b86", 0))
              .add_level(IndicatorLevel::make("#787b86", -100));
    Indicator fixed_flat = overlay({1, 2});
    fixed_flat.placement = SeparatePanePlacement{0.3};
    // A fixed range of zero width, 5 .. 5.
    fixed_flat.range_mode = FixedRange{5, 5};
    // This pane has only inf, −inf and NaN to scale.
    Indicator infinite = overlay({inf, -inf, nan});
    infinite.placement = SeparatePanePlacement{0.3};
    Indicator price_band = overlay({1, 2});
    price_band.placement = BottomBandPlacement{0.3};
    price_band.range_mode = PriceRange{};
    // A cloud whose edges cross with differences too large to subtract, and session steps.
    IndicatorVector upper = IndicatorVector::make("Upper", VectorStyle::cloud("#fff", "bad", "Lower"));
    upper.values = {1e308, -1e308, nan, 5};
    IndicatorVector lower = IndicatorVector::make("Lower", VectorStyle::stepped("#fff", 1, true));
    lower.values = {-1e308, 1e308, 1e308, inf};
    // Its title holds <, & and >. The element check rejects the angle brackets wherever they reach
    // a line unescaped.
    const Indicator cloud = Indicator::make("cloud", "Cloud <&>").add_vector(upper).add_vector(lower);

    const std::vector<Bar>* all_bars[] = {&flat, &broken, &empty_values, &huge, &micro};
    for (const std::vector<Bar>* bars : all_bars) {
        // Sizes include a tiny 50 × 20 chart and a 0 × 0 chart, with the ratios 1, 0 and NaN,
        // giving 5 × 3 × 3 = 45 documents.
        for (const auto& [width, height] : {std::pair{800u, 600u}, std::pair{50u, 20u}, std::pair{0u, 0u}}) {
            for (double dpr : {1.0, 0.0, nan}) {
                // The signal sits at the largest unsigned bar index with a NaN price, and the
                // trend line has infinite and NaN points.
                Chart chart = Chart::make(width, height)
                                  .with_bars(*bars)
                                  .with_dpr(dpr)
                                  .grid(true)
                                  .legend(true)
                                  .indicator(overlay(std::vector<double>{nan, inf, 3}))
                                  .indicator(cloud)
                                  .indicator(volume())
                                  .indicator(price_band)
                                  .indicator(macd_pane({}, {}, {}))
                                  .indicator(cci)
                                  .indicator(fixed_flat)
                                  .indicator(infinite)
                                  .primitive(PrimitiveConfig::make("trend_line", {{-5, inf}, {nan, 1e300}}))
                                  .primitive(PrimitiveConfig::make("vertical_line", {{1, 0}}))
                                  .signal(SignalConfig::make(SignalKind::Custom, ~0ull, nan));
                const std::string document = ChartRenderer::render_svg(chart);
                // On failure, the trace shows the first 400 characters of the offending document.
                SCOPED_TRACE(document.substr(0, 400));
                expect_sound(document);
            }
        }
    }
}

TEST(RenderChart, FlatPricesAndEmptyPanesKeepTheirScales) {
    Indicator cci = Indicator::make("cci", "CCI");
    cci.placement = SeparatePanePlacement{0.15};
    cci.range_mode = SymmetricRange{};
    cci = std::move(cci)
              .add_vector(IndicatorVector::make("CCI", VectorStyle::line("#fff", 1)))
              .add_level(IndicatorLevel::make("#787b86", 100))
              .add_level(IndicatorLevel::make("#787b86", 0))
              .add_level(IndicatorLevel::make("#787b86", -100));
    const Chart chart =
        Chart::make(800, 600).with_bars(std::vector<Bar>(20, Bar{1700000000, 50, 50, 50, 50, 0})).indicator(cci);
    const std::string document = ChartRenderer::render_svg(chart);
    expect_sound(document);
    // The flat price pane is padded by 5 % of the price: 47.5 .. 52.5 in steps of 0.5.
    EXPECT_NE(document.find("dominant-baseline=\"central\">47.5</text>"), std::string::npos);
    // Labels keep one decimal in this range, so 52 is written as 52.0.
    EXPECT_NE(document.find("dominant-baseline=\"central\">52.0</text>"), std::string::npos);
    // The empty CCI pane (488.5 .. 570) spans its levels: -110 .. 110.
    EXPECT_NE(document.find("<line x1=\"0.00\" y1=\"492.20\" x2=\"730.00\" y2=\"492.20\" stroke=\"#787b86\" "
                            "stroke-width=\"1.00\" stroke-dasharray=\"4.00,4.00\"/>\n"
                            "<line x1=\"0.00\" y1=\"529.25\" x2=\"730.00\" y2=\"529.25\""),
              std::string::npos);
    // The level lines checked above sit at 488.5 + 10 / 220 × 81.5 = 492.20 for 100, and at the
    // pane's middle, 529.25, for 0, dashed 4, 4. The scale labels run from −100 to 100 in steps of
    // 50.
    for (const char* label : {">-100</text>", ">-50</text>", ">0</text>", ">50</text>", ">100</text>"}) {
        EXPECT_NE(document.find(label), std::string::npos) << label;
    }
}

}  // namespace
}  // namespace mirovak
