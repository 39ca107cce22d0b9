// Renders a fixed set of charts and compares each document's size and hash
// with tests/cpp/data/render_hashes.txt: every series kind, every indicator of
// the catalog, every tool type, signals, themes, device pixel ratios, hostile
// data and a chart large enough for the parallel sections. Any change to the
// bytes of a document shows up here by chart name.
//
// MIROVAK_WRITE_RENDER_HASHES=1 writes the file from the current build instead
// (scripts/render_hashes does that); commit it only from a build whose
// documents are known to be right.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <limits>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "mirovak/indicators/build.hpp"
#include "mirovak/indicators/catalog.hpp"
#include "mirovak/model/chart.hpp"
#include "mirovak/primitives/builtin_types.hpp"
#include "mirovak/render/chart_renderer.hpp"
#include "text_hash.hpp"

#ifndef MIROVAK_RENDER_HASHES_FILE
#error "MIROVAK_RENDER_HASHES_FILE names the committed hash file"
#endif

namespace mirovak {
namespace {

using test_support::fnv1a;

// NaN and infinity are placed into otherwise ordinary charts below.
constexpr double nan = std::numeric_limits<double>::quiet_NaN();
constexpr double inf = std::numeric_limits<double>::infinity();

// A deterministic random walk (no standard distributions: they differ
// between standard libraries).
std::vector<Bar> walk(std::size_t count, std::uint64_t seed = 1) {
    std::vector<Bar> bars;
    bars.reserve(count);
    std::uint64_t state = seed;
    const auto unit = [&state] {
        // Each call takes a 64-bit linear congruential step; the multiply and add wrap modulo 2^64
        // on unsigned values.
        state = state * 6364136223846793005ull + 1442695040888963407ull;
        // Keeps the top 53 bits and scales them by 2^-53, which gives a double in [0, 1) exactly
        // with no rounding.
        return static_cast<double>(state >> 11) * 0x1p-53;
    };
    double price = 100.0;
    for (std::size_t i = 0; i < count; ++i) {
        const double open = price;
        // Close moves up to 2% either way from open and never drops below 1.0; for example, unit()
        // of 0.75 gives open × 1.01.
        const double close = std::max(1.0, open * (1.0 + (unit() - 0.5) * 0.04));
        // High and low each extend the body by up to 1%, so low ≤ open, close ≤ high holds for
        // every generated bar.
        const double high = std::max(open, close) * (1.0 + unit() * 0.01);
        const double low = std::min(open, close) * (1.0 - unit() * 0.01);
        // Bars are an hour apart from a fixed start, and volume lies between 1e5 and 5.1e6.
        bars.push_back({1'600'000'000 + 3'600 * static_cast<std::int64_t>(i), open, high, low, close,
                        1e5 + unit() * 5e6});
        // Each bar opens at the previous close.
        price = close;
    }
    return bars;
}

// Arguments follow the definition's parameter order, one per parameter.
std::vector<indicators::IndicatorArgument> sample_arguments(const indicators::IndicatorDefinition& definition) {
    const std::map<std::string_view, std::uint64_t> integers{{"fast", 12}, {"slow", 26}, {"signal", 9}, {"k", 14},
                                                              {"d", 3},     {"r", 25},    {"s", 13}};
    std::vector<indicators::IndicatorArgument> arguments;
    for (const indicators::IndicatorParameter& parameter : definition.parameters) {
        switch (parameter.kind) {
            case indicators::ParameterKind::Integer: {
                const auto found = integers.find(parameter.name);
                // An integer parameter whose name is not in the map gets 14.
                arguments.emplace_back(found == integers.end() ? std::uint64_t{14} : found->second);
                break;
            }
            case indicators::ParameterKind::Float: arguments.emplace_back(2.0); break;
            case indicators::ParameterKind::Text: arguments.emplace_back(std::string("#ff9800")); break;
        }
    }
    return arguments;
}

Chart with_indicator(Chart chart, std::string_view method) {
    const indicators::IndicatorDefinition* definition = indicators::find_indicator(method);
    // An unknown method returns the chart without an indicator, and its hash is still recorded
    // under that name.
    if (definition == nullptr) return chart;
    return indicators::add_indicator(std::move(chart), *definition, sample_arguments(*definition));
}

// The volume band has an empty histogram vector and takes 0.2 of the height at the bottom.
Chart volume_band(Chart chart) {
    Indicator volume =
        Indicator::make("volume", "Volume").add_vector(IndicatorVector::make("Volume", VectorStyle::histogram()));
    volume.placement = BottomBandPlacement{0.2};
    return std::move(chart).indicator(std::move(volume));
}

// Bars with every kind of hostile value among ordinary ones.
std::vector<Bar> hostile_bars() {
    std::vector<Bar> bars = walk(120, 5);
    const double specials[] = {nan, inf, -inf, 0.0, -0.0, 1e300, -1e300, 1e-300, 4.9e-324, 2.675, 1.005, 0.125};
    // Every seventh bar from 0 to 119 gets a special value, which makes 18 bars.
    for (std::size_t i = 0; i < bars.size(); i += 7) {
        const double special = specials[(i / 7) % std::size(specials)];
        // The value index cycles through 12 and the field index through 5; for example, i = 35
        // gives k = 5, which sets open to 1e300.
        switch ((i / 7) % 5) {
            case 0: bars[i].open = special; break;
            case 1: bars[i].high = special; break;
            case 2: bars[i].low = special; break;
            case 3: bars[i].close = special; break;
            default: bars[i].volume = special; break;
        }
    }
    return bars;
}

using Charts = std::vector<std::pair<std::string, Chart>>;

void add_series_and_themes(Charts& charts) {
    const std::vector<Bar> bars = walk(300);
    // The same 300 bars are used for each kind, so the documents differ only by series kind.
    for (int kind : {0, 1, 3, 5, 8}) {
        charts.emplace_back("kind " + std::to_string(kind),
                            volume_band(Chart::make(1200, 700).with_series_kind(static_cast<std::uint8_t>(kind)))
                                .with_bars(bars));
    }
    Chart line_color = Chart::make(800, 500).line();
    line_color.series.line_color = "rgba(10, 20, 30, 0.5)";
    charts.emplace_back("line colour", std::move(line_color).with_bars(bars));
    charts.emplace_back("light theme grid", Chart::make(1000, 600)
                                                .background("#ffffff")
                                                .colors("rgba(0,150,136,0.8)", "#f00")
                                                .grid(true)
                                                .with_bars(bars));
    Chart texts = Chart::make(900, 600).grid(true).background("not a colour").colors("transparent", "bogus");
    texts.theme.text_color = "rgba(255,255,255,0.33)";
    texts.theme.grid_color = "#123";
    charts.emplace_back("odd theme", std::move(texts).with_bars(bars));
    for (double dpr : {1.0, 1.25, 1.5, 2.0, 3.0, 0.0, -1.0, nan}) {
        // The name uses std::to_string, so it carries six decimals (for example "dpr 1.250000"),
        // and these names are part of the hash lines.
        charts.emplace_back("dpr " + std::to_string(dpr),
                            Chart::make(640, 400).with_series_kind(1).with_dpr(dpr).with_bars(walk(150, 3)));
    }
    for (auto [width, height] : {std::pair{1u, 1u}, {50u, 30u}, {5000u, 3000u}}) {
        charts.emplace_back("size " + std::to_string(width) + "x" + std::to_string(height),
                            volume_band(Chart::make(width, height)).with_bars(walk(80)));
    }
    // The chart has no bars, and its background contains markup characters.
    charts.emplace_back("no data", Chart::make(400, 300).background("<&\"bad\">"));
    charts.emplace_back("hostile data", volume_band(Chart::make(900, 500).grid(true)).with_bars(hostile_bars()));
    charts.emplace_back("hostile line", Chart::make(900, 500).line().with_bars(hostile_bars()));
    // The flat chart has 60 identical bars with zero volume, one minute apart, so the price range
    // is zero.
    std::vector<Bar> flat(60, Bar{0, 5.0, 5.0, 5.0, 5.0, 0.0});
    for (std::size_t i = 0; i < flat.size(); ++i) flat[i].timestamp = static_cast<std::int64_t>(i) * 60;
    charts.emplace_back("flat", volume_band(Chart::make(600, 400)).with_bars(flat));
    std::vector<Bar> huge = walk(90, 9);
    for (Bar& bar : huge) {
        // Only the prices are scaled; volume stays as the walk made it.
        bar.open *= 1e12;
        bar.high *= 1e12;
        bar.low *= 1e12;
        bar.close *= 1e12;
    }
    charts.emplace_back("huge prices", Chart::make(700, 400).with_bars(huge));
    charts.emplace_back("one bar", volume_band(Chart::make(700, 400)).with_bars(walk(1)));
}

void add_indicators(Charts& charts) {
    const std::vector<Bar> bars = walk(260, 11);
    // One chart per catalog entry, named by its method.
    for (const indicators::IndicatorDefinition& definition : indicators::indicator_catalog()) {
        Chart chart = Chart::make(1000, 800).with_bars(bars);
        charts.emplace_back("indicator " + std::string(definition.method),
                            with_indicator(std::move(chart), definition.method));
    }
    Chart many = Chart::make(1400, 1000).with_bars(bars);
    // Five indicators stacked on one chart.
    for (std::string_view method : {"sma", "bollinger", "obv", "rsi", "macd"}) {
        many = with_indicator(std::move(many), method);
    }
    charts.emplace_back("indicators together", std::move(many));
}

void add_tools(Charts& charts) {
    const std::vector<Bar> bars = walk(200, 13);
    // Each registry type is drawn twice on one chart: with five points, then with only the first
    // two points.
    for (const BuiltinType& type : builtin_types()) {
        Chart chart = Chart::make(1000, 600).with_bars(bars);
        PrimitiveConfig config = PrimitiveConfig::make(
            std::string(type.type_id), {{20.0, 104.0}, {60.0, 96.0}, {100.0, 108.0}, {140.0, 92.0}, {180.0, 101.0}});
        // The label is set only for types that support text.
        if (type.supports_text) config.text = "Note <&> \xC3\xBC";
        config.color = "#e91e63";
        chart = std::move(chart).primitive(std::move(config));
        // The same type with its first two points only, in a second colour form.
        PrimitiveConfig two = PrimitiveConfig::make(std::string(type.type_id), {{30.0, 99.0}, {90.0, 103.5}});
        two.color = "rgba(33,150,243,0.5)";
        chart = std::move(chart).primitive(std::move(two));
        charts.emplace_back("tool " + std::string(type.type_id), std::move(chart));
    }
    Chart pane = with_indicator(Chart::make(1000, 700).with_bars(bars), "rsi");
    PrimitiveConfig in_pane = PrimitiveConfig::make("trend_line", {{10.0, 30.0}, {150.0, 70.0}});
    // Places the tool in the first sub-pane, the RSI pane added above.
    in_pane.pane = SubPane{0};
    // The rectangle has a NaN x and an infinite price.
    PrimitiveConfig non_finite = PrimitiveConfig::make("rectangle", {{nan, 100.0}, {50.0, inf}});
    charts.emplace_back("tools in pane",
                        std::move(pane).primitive(std::move(in_pane)).primitive(std::move(non_finite)));
}

void add_signals(Charts& charts) {
    Chart chart = Chart::make(900, 500).with_bars(walk(100, 17));
    for (int kind = 0; kind <= 6; ++kind) {
        // Signals of kinds 0..6 sit at bars 10, 22, …, 82 of 100, at price 100 + kind.
        SignalConfig signal = SignalConfig::make(static_cast<SignalKind>(kind), 10 + 12 * kind, 100.0 + kind);
        if (kind % 2 == 0) signal = std::move(signal).with_label("L" + std::to_string(kind) + " \xE2\x82\xAC<");
        if (kind == 6) signal.color = "rgba(1,2,3,0.25)";
        // Sizes run from 0.5 to 2.0 in steps of 0.25.
        signal.size = 0.5 + kind * 0.25;
        chart = std::move(chart).signal(std::move(signal));
    }
    // This signal lies far past the 100 bars.
    chart = std::move(chart).signal(SignalConfig::make(SignalKind::Buy, 1'000'000, 100.0));
    chart = std::move(chart).signal(SignalConfig::make(SignalKind::Sell, 5, nan));
    charts.emplace_back("signals", std::move(chart));
}

// Large enough for the sections that split their work across threads.
void add_large(Charts& charts) {
    // 250,000 bars are enough for the sections that split their work across threads.
    const std::vector<Bar> bars = walk(250'000, 21);
    charts.emplace_back("large candles", with_indicator(volume_band(Chart::make(1600, 900)).with_bars(bars), "sma"));
    charts.emplace_back("large hollow dpr 2",
                        volume_band(Chart::make(1600, 900).with_series_kind(1).with_dpr(2.0)).with_bars(bars));
}

// The order here is the line order of the hash file, so inserting or reordering charts changes
// every later comparison.
Charts fixed_charts() {
    Charts charts;
    add_series_and_themes(charts);
    add_indicators(charts);
    add_tools(charts);
    add_signals(charts);
    add_large(charts);
    return charts;
}

std::string hash_line(const std::string& name, const std::string& document) {
    // Sixteen hex digits plus the terminating NUL.
    char hash[17];
    std::snprintf(hash, sizeof hash, "%016llx", static_cast<unsigned long long>(fnv1a(document)));
    // Each line is written as "hash size name" and names the chart; for example, a 1234-byte
    // document gives "<16 hex digits> 1234 kind 0".
    return std::string(hash) + " " + std::to_string(document.size()) + " " + name;
}

TEST(RenderIdentity, DocumentsMatchTheCommittedHashes) {
    const Charts charts = fixed_charts();
    std::vector<std::string> lines;
    for (const auto& [name, chart] : charts) lines.push_back(hash_line(name, ChartRenderer::render_svg(chart)));

    // Only the presence of the variable counts, so any value, even "0", writes the file.
    if (std::getenv("MIROVAK_WRITE_RENDER_HASHES") != nullptr) {
        std::ofstream file(MIROVAK_RENDER_HASHES_FILE);
        for (const std::string& line : lines) file << line << '\n';
        ASSERT_TRUE(file.good()) << "cannot write " << MIROVAK_RENDER_HASHES_FILE;
        // Skips the test after writing, so the new file is not compared against itself.
        GTEST_SKIP() << "wrote " << lines.size() << " hashes to " << MIROVAK_RENDER_HASHES_FILE;
    }

    std::ifstream file(MIROVAK_RENDER_HASHES_FILE);
    ASSERT_TRUE(file.good()) << "cannot read " << MIROVAK_RENDER_HASHES_FILE;
    std::vector<std::string> expected;
    for (std::string line; std::getline(file, line);) expected.push_back(line);
    // The counts are checked first, so the line-by-line comparison below pairs each chart with its
    // own line.
    ASSERT_EQ(expected.size(), lines.size()) << "the chart set changed: regenerate with scripts/render_hashes";
    // EXPECT reports every changed document, not just the first, each tagged with its chart name.
    for (std::size_t i = 0; i < lines.size(); ++i) EXPECT_EQ(lines[i], expected[i]) << charts[i].first;
}

}  // namespace
}  // namespace mirovak
