// Renders a few thousand random charts built from hostile input: bars with
// NaN, infinities, zeros, subnormals and extreme magnitudes; extreme
// timestamps; canvas sizes from 0 to 5000 and any device pixel ratio; every
// indicator of the catalog with huge periods; signals at huge bar indices;
// tools of every registry type with non-finite points; colours and labels with
// XML-special and control characters and invalid UTF-8. Every document must be
// well-formed XML, valid UTF-8, and free of NaN and infinity in its attribute
// values. The seed is fixed, so a failure repeats; its trace names the chart.
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <string>
#include <string_view>
#include <vector>

#include "mirovak/indicators/build.hpp"
#include "mirovak/indicators/catalog.hpp"
#include "mirovak/model/chart.hpp"
#include "mirovak/primitives/builtin_types.hpp"
#include "mirovak/render/chart_renderer.hpp"
#include "support/document_checks.hpp"
#include "support/number_cases.hpp"
#include "support/xml_check.hpp"

namespace mirovak {
namespace {

// The shared SplitMix64 source (the same sequence on every platform), with
// the choices the charts are built from.
class Random : public number_cases::Random {
public:
    using number_cases::Random::Random;

    // 0 .. bound - 1; bound > 0.
    std::uint64_t below(std::uint64_t bound) { return next() % bound; }
    // Compares a draw from 0..99 with the percentage, so chance(0) never holds, chance(100) always
    // holds and chance(15) holds for 15 of the 100 possible draws.
    bool chance(unsigned percent) { return below(100) < percent; }
    template <typename T>
    const T& pick(const std::vector<T>& items) {
        // The list must not be empty, since below needs a positive bound.
        return items[below(items.size())];
    }
};

// Shared hostile inputs: denorm_min is the smallest positive subnormal double, and the integer
// limits feed timestamps, periods and indices.
constexpr double nan = std::numeric_limits<double>::quiet_NaN();
constexpr double inf = std::numeric_limits<double>::infinity();
constexpr double subnormal = std::numeric_limits<double>::denorm_min();
constexpr std::int64_t int64_min = std::numeric_limits<std::int64_t>::min();
constexpr std::int64_t int64_max = std::numeric_limits<std::int64_t>::max();
constexpr std::uint64_t uint64_max = std::numeric_limits<std::uint64_t>::max();

// Mostly ordinary prices near 100, often a hostile value.
double random_value(Random& random) {
    // Mixes non-finite values, both signed zeros, tiny subnormals and finite extremes near the top
    // of the double range, so every bar field meets each kind.
    static const std::vector<double> hostile{nan,   inf,    -inf,    0.0,        -0.0,        subnormal,
                                             -subnormal, 1e308, -1e308, 1.7976931348623157e308,
                                             1e-300, 1e15,   -1e15,  4.9e-324 * 3};
    // Taken 15 times in 100, which yields the "often" in the comment above.
    if (random.chance(15)) return random.pick(hostile);
    // An ordinary price lies within 20 of 100; for example, unit() of 0.75 gives 100 + 0.25 × 40 =
    // 110.
    return 100.0 + (random.unit() - 0.5) * 40.0;
}

std::int64_t random_timestamp(Random& random, std::int64_t previous) {
    static const std::vector<std::int64_t> hostile{int64_min, int64_max, 0, -1, int64_min + 1, int64_max - 1,
                                                   253402300800, -62135596800};
    // Extreme and boundary timestamps replace the running value outright, so the next step
    // continues from them.
    if (random.chance(10)) return random.pick(hostile);
    // Steps of a minute to a week, sometimes backwards.
    const std::int64_t step = static_cast<std::int64_t>(random.below(604800)) - (random.chance(10) ? 302400 : 0);
    // The addition is done in unsigned arithmetic, so a step from near int64_max wraps modulo 2^64
    // instead of overflowing a signed value.
    const std::int64_t sum = static_cast<std::int64_t>(static_cast<std::uint64_t>(previous) + static_cast<std::uint64_t>(step));
    return sum;
}

std::vector<Bar> random_bars(Random& random) {
    // Five charts in 100 have no bars; the rest have 1..400 bars (one time in five) or 1..60 bars.
    const std::size_t count = random.chance(5) ? 0 : random.below(random.chance(20) ? 400 : 60) + 1;
    std::vector<Bar> bars;
    bars.reserve(count);
    // Half the series start at an ordinary time; the rest start at any 64-bit pattern read as
    // signed, which may be negative or near the limits.
    std::int64_t timestamp = random.chance(50) ? 1700000000 : static_cast<std::int64_t>(random.next());
    for (std::size_t i = 0; i < count; ++i) {
        timestamp = random_timestamp(random, timestamp);
        Bar bar{timestamp, random_value(random), random_value(random), random_value(random),
                random_value(random), random.chance(80) ? random.unit() * 1e6 : random_value(random)};
        bars.push_back(bar);
    }
    return bars;
}

// Texts mixing markup characters, control characters, valid multibyte
// characters and byte sequences that are not UTF-8.
std::string random_text(Random& random) {
    // A NUL is built with std::string(1, '\0') because a "\0" literal would pass through the const
    // char* constructor and end up empty.
    static const std::vector<std::string> pieces{
        "Label", "<", ">", "&", "\"", "'", "&amp;", "]]>", "<!--", "\x01", "\x1f", "\t", "\n", "\r", "\x7f",
        std::string(1, '\0'), "\xc3\xa9", "\xe2\x82\xac", "\xf0\x9f\x9a\x80", "\xef\xbf\xbe", "\xef\xbf\xbf",
        "\xff", "\xfe", "\x80", "\xc3", "\xe2\x82", "\xf0\x9f\x9a", "\xc0\xaf", "\xed\xa0\x80", "\xf4\x90\x80\x80",
        "\xf8\x88\x80\x80\x80", "nan", "inf", " ", "%", "{color}", "\\"};
    std::string text;
    // Between zero and five pieces, so empty labels and colours also occur.
    const std::size_t count = random.below(6);
    for (std::size_t i = 0; i < count; ++i) text += random.pick(pieces);
    return text;
}

std::string random_color(Random& random) {
    static const std::vector<std::string> colors{
        "#2196F3", "#fff", "#12345678", "rgb(1,2,3)", "rgba(255,0,0,0.5)", "rgba(0,0,0,nan)", "rgba(0,0,0,inf)",
        "rgba(0,0,0,-1)", "rgba(0,0,0,1e308)", "red", "", "#", "#zzzzzz", "rgb(300,0,0)", "rgba(1,2,3,4,5)"};
    // Most colours come from the list of valid and malformed forms; the rest are arbitrary text
    // used as a colour.
    return random.chance(85) ? random.pick(colors) : random_text(random);
}

double random_dpr(Random& random) {
    static const std::vector<double> values{1.0, 2.0, 1.5, 0.0, -1.0, nan, inf, -inf, subnormal, 1e308, 3.0};
    return random.pick(values);
}

std::uint32_t random_size(Random& random) {
    static const std::vector<std::uint32_t> edges{0, 1, 2, 69, 70, 71, 100, 5000};
    // One size in five is a fixed edge value; the rest are spread over 0..5000.
    return random.chance(20) ? random.pick(edges) : static_cast<std::uint32_t>(random.below(5001));
}

indicators::IndicatorArgument random_argument(Random& random, indicators::ParameterKind kind) {
    using indicators::ParameterKind;
    // Periods run from zero up to the largest 64-bit values, which tests the renderer's arithmetic
    // on huge windows.
    static const std::vector<std::uint64_t> periods{0, 1, 2, 3, 14, 26, 100000, 0xFFFFFFFFull, 0x100000000ull,
                                                    uint64_max / 2, uint64_max - 1, uint64_max};
    static const std::vector<double> factors{2.0, 0.0, -1.0, nan, inf, -inf, 1e308, subnormal};
    switch (kind) {
        case ParameterKind::Integer:
            // Most integer parameters get a plain period of 1..30, so ordinary indicator output is
            // also drawn.
            return random.chance(60) ? std::uint64_t(random.below(30) + 1) : random.pick(periods);
        case ParameterKind::Float:
            return random.chance(50) ? random.unit() * 4 : random.pick(factors);
        case ParameterKind::Text:
            return random_color(random);
    }
    // Reached only for a kind outside the three handled cases.
    return std::uint64_t(1);
}

Chart add_random_indicator(Random& random, Chart chart) {
    const auto catalog = indicators::indicator_catalog();
    // Any catalog entry can be chosen, so over 3000 charts every indicator is drawn.
    const indicators::IndicatorDefinition& definition = catalog[random.below(catalog.size())];
    std::vector<indicators::IndicatorArgument> arguments;
    for (const indicators::IndicatorParameter& parameter : definition.parameters) {
        arguments.push_back(random_argument(random, parameter.kind));
    }
    chart = indicators::add_indicator(std::move(chart), definition, arguments);
    // Registering rows have empty series: sometimes give them values of every kind.
    if (!chart.indicators.empty() && random.chance(30)) {
        for (IndicatorVector& vector : chart.indicators.back().vectors) {
            // Half the vectors that already have values keep them.
            if (!vector.values.empty() && random.chance(50)) continue;
            // One time in five, the series length is unrelated to the bar count (0..499), so it
            // can be shorter or longer than the bars.
            const std::size_t count = random.chance(80) ? chart.bars.size() : random.below(500);
            vector.values.clear();
            for (std::size_t i = 0; i < count; ++i) vector.values.push_back(random_value(random));
            if (random.chance(50)) {
                // The bound is drawn again at every test of the loop, so the number of colour
                // flags appended is random and can differ from the number of values.
                for (std::size_t i = 0; i < random.below(count + 2); ++i) vector.colors.push_back(random.chance(50));
            }
        }
    }
    return chart;
}

double random_coordinate(Random& random, std::size_t bar_count) {
    static const std::vector<double> hostile{nan, inf, -inf, 1e308, -1e308, 0.0, -0.5, subnormal, 9.3e18, -9.3e18};
    if (random.chance(15)) return random.pick(hostile);
    // Spreads points from 0.2 before the first bar to 0.2 past the end; for example, 99 bars give
    // x from -20 to just under 120.
    return (random.unit() * 1.4 - 0.2) * static_cast<double>(bar_count + 1);
}

PrimitiveConfig random_tool(Random& random, std::size_t bar_count) {
    const auto types = builtin_types();
    std::string type_id(types[random.below(types.size())].type_id);
    // Two charts in 100 get a tool type that the registry does not name.
    if (random.chance(2)) type_id = random_text(random);
    std::vector<AnchorPoint> points;
    // Up to six points as a rule, and up to 39 one time in ten, so tools get too few or too many
    // anchors.
    const std::size_t count = random.below(random.chance(10) ? 40 : 7);
    for (std::size_t i = 0; i < count; ++i) {
        points.emplace_back(random_coordinate(random, bar_count), random_value(random));
    }
    PrimitiveConfig config = PrimitiveConfig::make(std::move(type_id), std::move(points));
    config.color = random_color(random);
    if (random.chance(60)) config.text = random_text(random);
    if (random.chance(20)) config.second_text = random_text(random);
    // A pane index of 0..2 or the largest 64-bit value, whether or not the chart has that many
    // panes.
    if (random.chance(20)) config.pane = SubPane{random.chance(50) ? random.below(3) : uint64_max};
    if (random.chance(20)) config.width = random_value(random);
    return config;
}

SignalConfig random_signal(Random& random, std::size_t bar_count) {
    static const std::vector<std::uint64_t> indices{0, uint64_max, uint64_max - 1, 1ull << 53, 1ull << 63,
                                                    0xFFFFFFFFull};
    // Kinds 0..6 by number.
    const auto kind = static_cast<SignalKind>(random.below(7));
    // Ordinary indices reach two past the last bar; one time in five the index is a huge value
    // such as 2^63 or the 64-bit maximum.
    const std::uint64_t bar = random.chance(20) ? random.pick(indices) : random.below(bar_count + 3);
    SignalConfig signal = SignalConfig::make(kind, bar, random_value(random));
    if (random.chance(50)) signal.label = random_text(random);
    if (random.chance(30)) signal.color = random_color(random);
    if (random.chance(20)) signal.size = random_value(random);
    return signal;
}

Chart random_chart(Random& random) {
    Chart chart = Chart::make(random_size(random), random_size(random)).with_bars(random_bars(random));
    // Draws the series kind from a list that includes 255.
    chart = std::move(chart).with_series_kind(static_cast<std::uint8_t>(random.pick(std::vector<int>{0, 1, 5, 8, 3, 255})));
    chart = std::move(chart).with_dpr(random_dpr(random));
    if (random.chance(30)) chart = std::move(chart).background(random_color(random));
    if (random.chance(30)) chart = std::move(chart).colors(random_color(random), random_color(random));
    if (random.chance(20)) chart.theme.text_color = random_color(random);
    if (random.chance(20)) chart.theme.grid_color = random_color(random);
    if (random.chance(20)) chart.series.line_color = random_color(random);
    chart = std::move(chart).grid(random.chance(50));
    // Each loop runs zero to three times, so a chart has up to three indicators, three tools and
    // three signals.
    for (std::size_t i = random.below(4); i > 0; --i) chart = add_random_indicator(random, std::move(chart));
    // std::move is only a cast, so chart.bars.size() still reads the current chart when the
    // argument is evaluated.
    for (std::size_t i = random.below(4); i > 0; --i) chart = std::move(chart).primitive(random_tool(random, chart.bars.size()));
    for (std::size_t i = random.below(4); i > 0; --i) chart = std::move(chart).signal(random_signal(random, chart.bars.size()));
    return chart;
}

TEST(RenderFuzz, RandomHostileChartsGiveWellFormedFiniteDocuments) {
    // Seeds the generator with a constant.
    Random random(0x5EED'2026'C0FFEEull);
    constexpr int chart_count = 3000;
    for (int n = 0; n < chart_count; ++n) {
        const Chart chart = random_chart(random);
        // Attaches the chart's index to every failure below, so a failing case can be found again
        // with the same seed.
        SCOPED_TRACE("chart " + std::to_string(n));
        const std::string document = ChartRenderer::render_svg(chart);
        // An empty string means the XML parsed; ASSERT stops the loop at the first bad document.
        ASSERT_EQ(testing::xml_error(document), "");
        ASSERT_EQ(testing::invalid_utf8_at(document), std::string_view::npos);
        // The fixed "No data" document carries the background text as given.
        if (!chart.bars.empty()) {
            ASSERT_EQ(testing::non_finite_attribute(document), "");
        }
        // A second render of the same chart must produce identical bytes.
        EXPECT_EQ(ChartRenderer::render_svg(chart), document) << "rendering is not repeatable";
    }
}

}  // namespace
}  // namespace mirovak
