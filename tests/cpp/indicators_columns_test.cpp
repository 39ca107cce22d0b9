// Every computing row reads only the columns it declares: those are what the
// chart extracts and what the Python function takes.

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <limits>
#include <random>
#include <vector>

#include "mirovak/indicators/build.hpp"
#include "mirovak/indicators/catalog.hpp"

namespace mirovak::indicators {
namespace {

// Builds a repeatable random walk, since the seed is fixed at 11: each bar opens at the previous
// close, its high and low sit 0.5 beyond the body, timestamps are one hour apart and volume cycles
// through 17 levels from 1000 to 1160.
std::vector<Bar> random_bars(std::size_t count) {
    std::mt19937_64 engine(11);
    std::normal_distribution<double> step(0.0, 1.0);
    std::vector<Bar> bars;
    double close = 100.0;
    for (std::size_t i = 0; i < count; ++i) {
        const double open = close;
        close += step(engine);
        bars.push_back(Bar{static_cast<std::int64_t>(i) * 3600, open, std::max(open, close) + 0.5,
                           std::min(open, close) - 0.5, close, 1000.0 + static_cast<double>(i % 17) * 10.0});
    }
    return bars;
}

// Supplies one argument per parameter, in declaration order: 5 for integers, 2.0 for floats and
// "#000" for text, so every computing row gets a full argument list without knowing its meaning.
std::vector<IndicatorArgument> arguments_of(const IndicatorDefinition& definition) {
    std::vector<IndicatorArgument> arguments;
    for (const IndicatorParameter& parameter : definition.parameters) {
        switch (parameter.kind) {
            case ParameterKind::Integer: arguments.emplace_back(std::uint64_t{5}); break;
            case ParameterKind::Float: arguments.emplace_back(2.0); break;
            case ParameterKind::Text: arguments.emplace_back(std::string("#000")); break;
        }
    }
    return arguments;
}

// Compares raw bytes rather than values, so NaN in the same slot counts as equal (operator== would
// fail there) while 0.0 and -0.0 count as different.
bool same_bits(const Series& a, const Series& b) {
    return a.size() == b.size() && std::memcmp(a.data(), b.data(), a.size() * sizeof(double)) == 0;
}

TEST(IndicatorsColumns, RowsReadOnlyTheirDeclaredColumns) {
    const std::vector<Bar> bars = random_bars(300);
    const BarColumns all(bars, 0xFF);
    // Hidden columns are swapped for all-NaN prices and all-zero timestamps; any read of them
    // would change some output bit.
    const std::vector<double> poison(bars.size(), std::numeric_limits<double>::quiet_NaN());
    const std::vector<std::int64_t> poison_time(bars.size(), 0);
    for (const IndicatorDefinition& definition : indicator_catalog()) {
        if (!definition.is_computing()) continue;
        SCOPED_TRACE(definition.method);
        const ColumnSet declared = definition.compute.columns;
        PriceColumns prices = all.view();
        PriceColumns declared_only = prices;
        // A column is replaced only when its flag is absent from the row's declared set, so
        // declared columns stay shared with the full view.
        auto hide = [&](ColumnSet flag, std::span<const double>& column) {
            if ((declared & flag) == 0) column = poison;
        };
        hide(column::open, declared_only.opens);
        hide(column::high, declared_only.highs);
        hide(column::low, declared_only.lows);
        hide(column::close, declared_only.closes);
        hide(column::volume, declared_only.volumes);
        if ((declared & column::timestamp) == 0) declared_only.timestamps = poison_time;
        const auto arguments = arguments_of(definition);
        // The same row is computed twice, once with every column and once with only the declared
        // ones; identical bits show the undeclared columns do not affect the result.
        const Lines expected = compute_lines(definition, prices, arguments);
        const Lines got = compute_lines(definition, declared_only, arguments);
        for (std::size_t i = 0; i < expected.size(); ++i) EXPECT_TRUE(same_bits(expected[i], got[i])) << i;

        // The chart stores exactly these series.
        const std::optional<Indicator> indicator = build_indicator(definition, bars, arguments);
        ASSERT_TRUE(indicator.has_value());
        // The built indicator must store, in order, the very series computed from the full
        // columns.
        for (std::size_t i = 0; i < expected.size(); ++i) {
            EXPECT_TRUE(same_bits(indicator->vectors[i].values, expected[i])) << i;
        }
    }
}

TEST(IndicatorsColumns, DirectionColoursFollowTheHistogram) {
    std::vector<Bar> bars = random_bars(80);
    const std::optional<Indicator> awesome = build_indicator(*find_indicator("awesome_oscillator"), bars, {});
    ASSERT_TRUE(awesome.has_value());
    const IndicatorVector& vector = awesome->vectors.at(0);
    ASSERT_EQ(vector.colors.size(), bars.size());
    // From bar 34 on, each colour is true exactly when the histogram value is not below the
    // previous one.
    for (std::size_t i = 34; i < bars.size(); ++i) {
        EXPECT_EQ(vector.colors[i], vector.values[i] >= vector.values[i - 1]) << i;
    }
    // Other histograms keep the sign rule of the renderer: no colours stored.
    const std::optional<Indicator> power = build_indicator(*find_indicator("balance_of_power"), bars, {});
    // The balance_of_power histogram keeps an empty colour vector.
    EXPECT_TRUE(power->vectors.at(0).colors.empty());
}

}  // namespace
}  // namespace mirovak::indicators
