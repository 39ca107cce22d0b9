/*
 * Exercises the indicator catalogue: that every row's parameter names have fixed kinds, and the
 * id, name and presentation build_indicator produces from a row, bars and arguments. The helpers
 * make flat bars from closes, fill one sample argument per parameter kind in row order, and look
 * up rows or build results, turning a missing row or an empty optional into std::runtime_error.
 * build_indicator returns an empty optional for rows skipped with no bars and for zero periods,
 * and throws std::invalid_argument for arguments that do not fit the row. add_indicator appends
 * what is built to a chart in call order.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "mirovak/indicators/build.hpp"
#include "mirovak/indicators/catalog.hpp"

namespace mirovak::indicators {
namespace {

// Timestamps start at 60 and step by 60. Each bar's values are close, close+1, close−1, close,
// then volume 100, e.g. closes {1, 2} give {60,1,2,0,1,100} and {120,2,3,1,2,100}.
std::vector<Bar> bars_with_closes(const std::vector<double>& closes) {
    std::vector<Bar> bars;
    std::int64_t timestamp = 0;
    for (double close : closes) bars.push_back(Bar{timestamp += 60, close, close + 1, close - 1, close, 100});
    return bars;
}

// Sample arguments of the row's kinds: every integer `integer`, every float 2.5.
std::vector<IndicatorArgument> sample_arguments(const IndicatorDefinition& definition, std::uint64_t integer) {
    // One argument per parameter in the row's own order, so the list always matches the row's
    // kinds. Text parameters get a colour-like string.
    std::vector<IndicatorArgument> arguments;
    for (const IndicatorParameter& parameter : definition.parameters) {
        switch (parameter.kind) {
            case ParameterKind::Integer: arguments.emplace_back(integer); break;
            case ParameterKind::Float: arguments.emplace_back(2.5); break;
            case ParameterKind::Text: arguments.emplace_back(std::string("#123456")); break;
        }
    }
    return arguments;
}

// find_indicator returns null for an unknown method; that becomes an exception naming it.
const IndicatorDefinition& row(std::string_view method) {
    const IndicatorDefinition* definition = find_indicator(method);
    if (definition == nullptr) throw std::runtime_error("no row " + std::string(method));
    return *definition;
}

// Bars default to none. Rows skipped when empty then build nothing, so callers must pass bars for
// those rows.
Indicator build(std::string_view method, std::vector<IndicatorArgument> arguments,
                const std::vector<Bar>& bars = {}) {
    std::optional<Indicator> indicator = build_indicator(row(method), bars, arguments);
    if (!indicator) throw std::runtime_error("nothing built for " + std::string(method));
    return *indicator;
}

// std::get throws for an overlay's placement, so this is only valid for separate-pane indicators.
double pane_ratio(const Indicator& indicator) {
    return std::get<SeparatePanePlacement>(indicator.placement).ratio;
}

TEST(IndicatorsCatalog, HasEveryMethodOnceWithTheDocumentedParameterKinds) {
    // Every parameter in every row must use one of these names, with the kind given here.
    const std::map<std::string_view, ParameterKind> kinds{
        {"period", ParameterKind::Integer}, {"r", ParameterKind::Integer},      {"s", ParameterKind::Integer},
        {"k", ParameterKind::Integer},      {"d", ParameterKind::Integer},      {"fast", ParameterKind::Integer},
        {"slow", ParameterKind::Integer},   {"signal", ParameterKind::Integer}, {"multiplier", ParameterKind::Float},
        {"percent", ParameterKind::Float},  {"deviation", ParameterKind::Float}, {"color", ParameterKind::Text}};
    std::set<std::string_view> methods;
    std::set<std::string_view> skipped_when_empty;
    for (const IndicatorDefinition& definition : indicator_catalog()) {
        SCOPED_TRACE(definition.method);
        EXPECT_TRUE(methods.insert(definition.method).second);
        EXPECT_FALSE(definition.docstring.empty());
        for (const IndicatorParameter& parameter : definition.parameters) {
            ASSERT_TRUE(kinds.contains(parameter.name)) << parameter.name;
            EXPECT_EQ(kinds.at(parameter.name), parameter.kind) << parameter.name;
        }
        // Collects the rows that build nothing without bars; the expected set is checked after the
        // loop.
        if (definition.compute.skipped_when_empty) skipped_when_empty.insert(definition.method);
        // Every pattern expands; rows without a computation leave every series empty.
        const Indicator indicator =
            build(definition.method, sample_arguments(definition, 7), bars_with_closes({1, 2}));
        EXPECT_EQ(indicator.vectors.size(), definition.vectors.size());
        for (const IndicatorVector& vector : indicator.vectors) {
            EXPECT_EQ(vector.values.size(), definition.is_computing() ? 2u : 0u) << vector.name;
        }
        // Overlays always take the price range.
        if (indicator.is_overlay()) {
            EXPECT_TRUE(std::holds_alternative<PriceRange>(indicator.range_mode));
        } else {
            EXPECT_TRUE(indicator.is_separate_pane());
        }
    }
    // 73 distinct methods; duplicates were already caught by the insert check.
    EXPECT_EQ(methods.size(), 73u);
    EXPECT_EQ(skipped_when_empty, (std::set<std::string_view>{"sma", "ema", "rsi", "macd", "bollinger"}));
}

TEST(IndicatorsCatalog, IdsAndNames) {
    struct Case {
        std::string_view method;
        std::vector<IndicatorArgument> arguments;
        std::string id;
        std::string name;
    };
    // Ids may shorten the method name (stoch, bb, fi). The macd id omits the signal period while
    // its name shows it. zigzag keeps a fixed id, and its name writes the percent in its shortest
    // form, so 1e21 is spelled out digit by digit. For roc, 4294967296+12 keeps the full value in
    // the id, but the name shows 12.
    const std::vector<Case> cases{
        {"sma", {std::uint64_t{20}, std::string("#f80")}, "sma_20", "SMA 20"},
        {"mcginley", {std::uint64_t{14}, std::string("x")}, "mcginley_14", "McGinley 14"},
        {"macd", {std::uint64_t{12}, std::uint64_t{26}, std::uint64_t{9}}, "macd_12_26", "MACD (12,26,9)"},
        {"macd_default", {}, "macd", "MACD (12,26,9)"},
        {"stochastic", {std::uint64_t{14}, std::uint64_t{3}}, "stoch_14_3", "Stoch (14,3)"},
        {"tsi", {std::uint64_t{25}, std::uint64_t{13}}, "tsi_25_13", "TSI (25,13)"},
        {"elder_ray", {std::uint64_t{13}}, "elder_ray_13", "Elder-Ray 13"},
        {"bollinger", {std::uint64_t{20}, 2.0}, "bb_20", "BB 20"},
        {"bollinger_filled", {std::uint64_t{0}}, "bb_filled_0", "BB 0"},
        {"envelopes", {std::uint64_t{20}, 2.5}, "env_20", "Env (20, 2.5%)"},
        {"atr_bands", {std::uint64_t{14}, 1.5}, "atr_bands_14", "ATR Bands (14, 1.5)"},
        {"supertrend", {std::uint64_t{10}, 3.0}, "supertrend_10", "Supertrend (10, 3)"},
        {"zigzag", {5.0}, "zigzag", "ZigZag 5%"},
        {"zigzag", {2.5}, "zigzag", "ZigZag 2.5%"},
        {"zigzag", {-0.1}, "zigzag", "ZigZag -0.1%"},
        {"zigzag", {1e21}, "zigzag", "ZigZag 1000000000000000000000%"},
        {"cmf", {std::uint64_t{0}}, "cmf_0", "CMF 0"},
        {"force_index", {std::uint64_t{13}}, "fi_13", "Force 13"},
        {"adx", {std::uint64_t{0}}, "adx_0", "ADX 0"},
        {"aroon_oscillator", {std::uint64_t{25}}, "aroon_osc_25", "Aroon Osc 25"},
        {"qstick", {std::uint64_t{8}}, "qstick_8", "Qstick 8"},
        {"ad_line", {}, "ad", "A/D Line"},
        // Ids keep the full 64-bit value, names show it modulo 2^32.
        {"roc", {std::uint64_t{4294967296} + 12}, "roc_4294967308", "ROC 12"},
        {"tsi", {std::uint64_t{18446744073709551615u}, std::uint64_t{4294967295}},
         "tsi_18446744073709551615_4294967295", "TSI (4294967295,4294967295)"},
        {"macd_default", {}, "macd", "MACD (12,26,9)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.method);
        const Indicator indicator = build(c.method, c.arguments, bars_with_closes({1, 2, 3}));
        EXPECT_EQ(indicator.id, c.id);
        EXPECT_EQ(indicator.name, c.name);
    }
    // 4294967296+1 wraps to 1 in the name. A single bar is enough for macd to build.
    EXPECT_EQ(build("macd", {std::uint64_t{4294967296} + 1, std::uint64_t{2}, std::uint64_t{3}},
                    bars_with_closes({1}))
                  .name,
              "MACD (1,2,3)");
}

TEST(IndicatorsCatalog, MacdRowsMatchTheModelsMacdPresentation) {
    const Indicator model = Indicator::macd("macd", 12, 26, 9);
    // The default row is built with no bars and no arguments, so it is not among the rows skipped
    // when empty.
    for (const Indicator& built : {build("macd_default", {}),
                                   build("macd", {std::uint64_t{12}, std::uint64_t{26}, std::uint64_t{9}},
                                         bars_with_closes({1, 2}))}) {
        EXPECT_EQ(built.name, model.name);
        EXPECT_EQ(pane_ratio(built), pane_ratio(model));
        EXPECT_TRUE(std::holds_alternative<SymmetricRange>(built.range_mode));
        ASSERT_EQ(built.levels.size(), 1u);
        EXPECT_EQ(built.levels[0].style, "dotted");
        EXPECT_EQ(built.levels[0].color, "#787b86");
        EXPECT_EQ(built.levels[0].value, 0.0);
        ASSERT_EQ(built.vectors.size(), 3u);
        for (std::size_t i = 0; i < 3; ++i) {
            EXPECT_EQ(built.vectors[i].name, model.vectors[i].name);
            // Only the style alternative is compared, not its colours or widths.
            EXPECT_EQ(built.vectors[i].style.value.index(), model.vectors[i].style.value.index());
        }
        const auto& histogram = std::get<HistogramVectorStyle>(built.vectors[2].style.value);
        EXPECT_EQ(histogram.up_color, "#26a69a");
        EXPECT_EQ(histogram.down_color, "#ef5350");
    }
}

TEST(IndicatorsCatalog, RepresentativePresentations) {
    // A moving average takes its colour from the argument.
    const Indicator hma = build("hma", {std::uint64_t{9}, std::string("rgb(1, 2, 3)")});
    EXPECT_TRUE(hma.is_overlay());
    EXPECT_TRUE(hma.levels.empty());
    const auto& hma_line = std::get<LineVectorStyle>(hma.vectors.at(0).style.value);
    EXPECT_EQ(hma.vectors[0].name, "HMA");
    EXPECT_EQ(hma_line.color, "rgb(1, 2, 3)");
    EXPECT_EQ(hma_line.width, 1.5);
    EXPECT_FALSE(hma_line.dashed);

    // Thin solid levels with labels and a fixed range.
    const Indicator rsi = build("rsi", {std::uint64_t{14}}, bars_with_closes({1}));
    // The rsi pane takes 0.15 of the height, while atr below takes 0.12.
    EXPECT_EQ(pane_ratio(rsi), 0.15);
    const auto& range = std::get<FixedRange>(rsi.range_mode);
    EXPECT_EQ(range.min, 0.0);
    EXPECT_EQ(range.max, 100.0);
    ASSERT_EQ(rsi.levels.size(), 3u);
    EXPECT_EQ(rsi.levels[0].value, 70.0);
    EXPECT_EQ(rsi.levels[0].color, "#ef535060");
    EXPECT_EQ(rsi.levels[0].style, "solid");
    EXPECT_EQ(rsi.levels[0].width, 0.5);
    EXPECT_EQ(rsi.levels[0].label, "Overbought");
    EXPECT_EQ(rsi.levels[1].label, "Oversold");
    EXPECT_EQ(rsi.levels[2].color, "#787b8640");
    // The third rsi level has no label.
    EXPECT_FALSE(rsi.levels[2].label.has_value());

    const Indicator mass = build("mass_index", {});
    ASSERT_EQ(mass.levels.size(), 2u);
    EXPECT_EQ(mass.levels[0].style, "dashed");
    EXPECT_EQ(mass.levels[0].label, "Bulge");
    EXPECT_EQ(mass.levels[0].width, 1.0);
    EXPECT_EQ(mass.levels[1].value, 26.5);
    EXPECT_EQ(mass.levels[1].style, "dotted");
    EXPECT_TRUE(std::holds_alternative<AutoRange>(mass.range_mode));

    const Indicator atr = build("atr", {std::uint64_t{14}});
    EXPECT_EQ(pane_ratio(atr), 0.12);
    EXPECT_TRUE(atr.levels.empty());

    const Indicator psar = build("psar", {});
    const auto& dots = std::get<DotsVectorStyle>(psar.vectors.at(0).style.value);
    EXPECT_EQ(dots.color, "#FF9800");
    EXPECT_EQ(dots.radius, 2.0);
    EXPECT_TRUE(dots.filled);

    // Supertrend's second vector is kept but hidden, both by its style and by visible being false.
    const Indicator supertrend = build("supertrend", {std::uint64_t{10}, 3.0});
    ASSERT_EQ(supertrend.vectors.size(), 2u);
    EXPECT_EQ(std::get<LineVectorStyle>(supertrend.vectors[0].style.value).width, 2.0);
    EXPECT_TRUE(std::holds_alternative<HiddenVectorStyle>(supertrend.vectors[1].style.value));
    EXPECT_FALSE(supertrend.vectors[1].visible);
    EXPECT_TRUE(supertrend.vectors[0].visible);

    const Indicator ichimoku = build("ichimoku", {});
    ASSERT_EQ(ichimoku.vectors.size(), 5u);
    // The cloud style sits on the fourth vector, Senkou B, and carries two fill colours.
    const auto& cloud = std::get<CloudVectorStyle>(ichimoku.vectors[3].style.value);
    EXPECT_EQ(ichimoku.vectors[3].name, "Senkou B");
    EXPECT_EQ(cloud.first_color, "#26a69a20");
    EXPECT_EQ(cloud.second_color, "#ef535020");

    const Indicator envelopes = build("envelopes", {std::uint64_t{20}, 2.5});
    EXPECT_TRUE(std::get<LineVectorStyle>(envelopes.vectors.at(1).style.value).dashed);
    EXPECT_EQ(std::get<LineVectorStyle>(envelopes.vectors.at(1).style.value).width, 1.0);

    const Indicator elder = build("elder_ray", {std::uint64_t{13}});
    const auto& bear = std::get<HistogramVectorStyle>(elder.vectors.at(1).style.value);
    EXPECT_EQ(bear.up_color, "#ef535080");
    EXPECT_EQ(bear.down_color, "#ef5350");
    EXPECT_EQ(bear.bar_width_factor, 0.8);

    const Indicator vwap = build("vwap", {});
    EXPECT_TRUE(vwap.is_overlay());
    EXPECT_EQ(std::get<LineVectorStyle>(vwap.vectors.at(0).style.value).width, 1.5);

    const Indicator williams = build("williams_r", {std::uint64_t{14}});
    EXPECT_EQ(std::get<FixedRange>(williams.range_mode).min, -100.0);
    EXPECT_EQ(std::get<FixedRange>(williams.range_mode).max, 0.0);
    EXPECT_EQ(williams.levels.at(1).value, -80.0);
}

TEST(IndicatorsFrame, ComputingRowsAddNothingWithoutBarsOrWithAZeroPeriod) {
    // A zero in any one period makes a computing row build nothing, even with bars; for macd each
    // of the three positions is tried.
    const std::vector<Bar> bars = bars_with_closes({1, 2, 3, 4});
    struct Case {
        std::string_view method;
        std::vector<IndicatorArgument> arguments;
    };
    const std::vector<Case> zero_periods{
        {"sma", {std::uint64_t{0}, std::string("#fff")}},
        {"ema", {std::uint64_t{0}, std::string("#fff")}},
        {"rsi", {std::uint64_t{0}}},
        {"bollinger", {std::uint64_t{0}, 2.0}},
        {"macd", {std::uint64_t{0}, std::uint64_t{26}, std::uint64_t{9}}},
        {"macd", {std::uint64_t{12}, std::uint64_t{0}, std::uint64_t{9}}},
        {"macd", {std::uint64_t{12}, std::uint64_t{26}, std::uint64_t{0}}},
    };
    for (const Case& c : zero_periods) {
        SCOPED_TRACE(c.method);
        EXPECT_FALSE(build_indicator(row(c.method), bars, c.arguments).has_value());
    }
    // Every row with integers 3: only the rows skipped when empty return nothing without bars.
    for (const IndicatorDefinition& definition : indicator_catalog()) {
        SCOPED_TRACE(definition.method);
        const auto arguments = sample_arguments(definition, 3);
        const bool skipped = definition.compute.skipped_when_empty;
        const std::optional<Indicator> without_bars = build_indicator(definition, {}, arguments);
        EXPECT_EQ(without_bars.has_value(), !skipped);
        // The other rows add their presentation with empty series, also with
        // every integer 0.
        if (!skipped) {
            // The remaining rows still build when every integer is 0.
            const std::optional<Indicator> zero = build_indicator(definition, bars, sample_arguments(definition, 0));
            ASSERT_TRUE(zero.has_value());
            const bool has_integer = std::ranges::any_of(definition.parameters, [](const IndicatorParameter& p) {
                return p.kind == ParameterKind::Integer;
            });
            for (const IndicatorVector& vector : without_bars->vectors) EXPECT_TRUE(vector.values.empty());
            // With four bars and every integer 0, a row's series are expected to be empty exactly
            // when the row has an integer parameter.
            for (const IndicatorVector& vector : zero->vectors) EXPECT_EQ(vector.values.empty(), has_integer);
        }
    }
}

TEST(IndicatorsFrame, ComputedSeriesHaveOneEntryPerBarInVectorOrder) {
    const std::vector<Bar> bars = bars_with_closes({1, 3, 2, 5, 4, 6});
    // Period 2 and four or more bars; every series of the five computing rows has one entry per
    // bar, here 6.
    for (std::string_view method : {"sma", "ema", "rsi", "macd", "bollinger"}) {
        SCOPED_TRACE(method);
        const Indicator indicator = build(method, sample_arguments(row(method), 2), bars);
        for (const IndicatorVector& vector : indicator.vectors) EXPECT_EQ(vector.values.size(), bars.size());
    }
    // Periods beyond the bar count still add the indicator, all NaN.
    const Indicator far = build("sma", {std::uint64_t{18446744073709551615u}, std::string("c")}, bars);
    EXPECT_EQ(far.id, "sma_18446744073709551615");
    for (double value : far.vectors.at(0).values) EXPECT_TRUE(std::isnan(value));

    // Period 2 over closes 1 and 3 gives a middle of 2 and a spread of 1 (a population standard
    // deviation). With deviation 2 the bands come out at 2 + 2·1 = 4 and 2 − 2·1 = 0.
    const Indicator bands = build("bollinger", {std::uint64_t{2}, 2.0}, bars_with_closes({1, 3}));
    EXPECT_EQ(bands.vectors[0].values[1], 2.0);
    EXPECT_EQ(bands.vectors[1].values[1], 4.0);
    EXPECT_EQ(bands.vectors[2].values[1], 0.0);
    // Fast and slow periods are both 1, so the two averages are identical and the first histogram
    // value is 0.
    const Indicator macd = build("macd", {std::uint64_t{1}, std::uint64_t{1}, std::uint64_t{1}}, bars);
    EXPECT_EQ(macd.vectors[2].name, "Histogram");
    EXPECT_EQ(macd.vectors[2].values[0], 0.0);
}

TEST(IndicatorsFrame, AddIndicatorAppendsInCallOrderWithoutDeduplicating) {
    Chart chart = Chart::make(800, 600).with_bars(bars_with_closes({1, 2, 3}));
    // add_indicator takes the chart by value and returns the new one, which replaces the old.
    auto add_sma = [&](std::uint64_t period, const char* color) {
        const std::vector<IndicatorArgument> arguments{period, std::string(color)};
        chart = add_indicator(std::move(chart), row("sma"), arguments);
    };
    add_sma(2, "a");
    // A zero period builds nothing, so this call adds no entry; three indicators remain, and the
    // two sma_2 entries are both kept in call order.
    add_sma(0, "b");
    add_sma(2, "c");
    chart = add_indicator(std::move(chart), row("obv"), {});
    ASSERT_EQ(chart.indicators.size(), 3u);
    EXPECT_EQ(chart.indicators[0].id, "sma_2");
    EXPECT_EQ(chart.indicators[1].id, "sma_2");
    // The second kept sma_2 is the one with colour "c", showing that a repeated id is appended
    // rather than merged.
    EXPECT_EQ(std::get<LineVectorStyle>(chart.indicators[1].vectors[0].style.value).color, "c");
    EXPECT_EQ(chart.indicators[2].id, "obv");
    EXPECT_EQ(chart.bars.size(), 3u);
}

// Too few arguments, or a float where the row wants an integer, throw std::invalid_argument;
// "volume" is not a catalogue method at all.
TEST(IndicatorsFrame, ArgumentsThatDoNotMatchTheRowAreRejected) {
    EXPECT_THROW(build_indicator(row("sma"), {}, std::vector<IndicatorArgument>{std::uint64_t{2}}),
                 std::invalid_argument);
    EXPECT_THROW(build_indicator(row("sma"), {}, std::vector<IndicatorArgument>{2.0, std::string("a")}),
                 std::invalid_argument);
    EXPECT_EQ(find_indicator("volume"), nullptr);
}

}  // namespace
}  // namespace mirovak::indicators
