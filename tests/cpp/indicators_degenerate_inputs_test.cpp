// Inputs that break naive formulas: zero and huge periods, flat bars, zero
// volume, NaN bars, and long series for the carried window sums.

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <functional>
#include <limits>
#include <random>
#include <string>
#include <vector>

#include "mirovak/indicators/channels.hpp"
#include "mirovak/indicators/money_flow.hpp"
#include "mirovak/indicators/trend_overlays.hpp"
#include "mirovak/indicators/trend_strength.hpp"
#include "mirovak/indicators/volatility.hpp"
#include "mirovak/indicators/volume_flow.hpp"
#include "mirovak/indicators/window/rolling_variance.hpp"

namespace mirovak::indicators {
namespace {

constexpr double nan = std::numeric_limits<double>::quiet_NaN();
constexpr std::uint64_t huge = std::numeric_limits<std::uint64_t>::max();

bool all_missing(const Series& series) {
    for (double value : series) {
        if (!std::isnan(value)) return false;
    }
    return true;
}

// Holds parallel columns, indexed by bar.
struct Prices {
    std::vector<double> open, high, low, close, volume;
};

// Uses a fixed seed of 7 and four draws per bar in a fixed order: close step, high extension, low
// extension and volume. Reordering the draws changes every bar. Highs and lows always enclose the
// body.
Prices random_prices(std::size_t count) {
    std::mt19937_64 generator(7);
    std::normal_distribution<double> step(0.0, 1.0);
    Prices p;
    double close = 100.0;
    for (std::size_t i = 0; i < count; ++i) {
        const double open = close;
        close = open + step(generator);
        p.open.push_back(open);
        p.close.push_back(close);
        p.high.push_back(std::max(open, close) + std::abs(step(generator)));
        p.low.push_back(std::min(open, close) - std::abs(step(generator)));
        p.volume.push_back(1000.0 + 100.0 * std::abs(step(generator)));
    }
    return p;
}

using PeriodFunction = std::function<Series(const Prices&, std::uint64_t)>;

// Adapts one indicator to a common (prices, period) signature. Multi-line results are reduced to
// one chosen line, and extra multipliers are fixed.
struct PeriodCase {
    std::string name;
    PeriodFunction compute;
};

std::vector<PeriodCase> period_cases() {
    return {
        {"atr", [](const Prices& p, std::uint64_t n) { return atr(p.high, p.low, p.close, n); }},
        {"stddev", [](const Prices& p, std::uint64_t n) { return stddev(p.close, n); }},
        {"hv", [](const Prices& p, std::uint64_t n) { return historical_volatility(p.close, n); }},
        {"ulcer", [](const Prices& p, std::uint64_t n) { return ulcer_index(p.close, n); }},
        {"adx", [](const Prices& p, std::uint64_t n) { return adx(p.high, p.low, p.close, n).adx; }},
        {"+di", [](const Prices& p, std::uint64_t n) { return adx(p.high, p.low, p.close, n).plus_di; }},
        {"aroon", [](const Prices& p, std::uint64_t n) { return aroon(p.high, p.low, n).up; }},
        {"aroon_osc", [](const Prices& p, std::uint64_t n) { return aroon_oscillator(p.high, p.low, n); }},
        {"vortex", [](const Prices& p, std::uint64_t n) { return vortex(p.high, p.low, p.close, n).plus; }},
        {"chop", [](const Prices& p, std::uint64_t n) { return choppiness(p.high, p.low, p.close, n); }},
        {"qstick", [](const Prices& p, std::uint64_t n) { return qstick(p.open, p.close, n); }},
        {"slope", [](const Prices& p, std::uint64_t n) { return linear_regression_slope(p.close, n); }},
        {"bb_filled", [](const Prices& p, std::uint64_t n) { return bollinger_filled(p.close, n).upper; }},
        {"keltner", [](const Prices& p, std::uint64_t n) { return keltner(p.high, p.low, p.close, n).upper; }},
        {"donchian", [](const Prices& p, std::uint64_t n) { return donchian(p.high, p.low, n).upper; }},
        {"envelopes", [](const Prices& p, std::uint64_t n) { return envelopes(p.close, n, 2.5).upper; }},
        {"atr_bands",
         [](const Prices& p, std::uint64_t n) { return atr_bands(p.high, p.low, p.close, n, 2.0).lower; }},
        {"price_channel", [](const Prices& p, std::uint64_t n) { return price_channel(p.high, p.low, n).lower; }},
        {"supertrend",
         [](const Prices& p, std::uint64_t n) { return supertrend(p.high, p.low, p.close, n, 3.0).line; }},
        {"cmf", [](const Prices& p, std::uint64_t n) { return cmf(p.high, p.low, p.close, p.volume, n); }},
        {"mfi", [](const Prices& p, std::uint64_t n) { return mfi(p.high, p.low, p.close, p.volume, n); }},
        {"eom", [](const Prices& p, std::uint64_t n) { return eom(p.high, p.low, p.volume, n); }},
        {"force", [](const Prices& p, std::uint64_t n) { return force_index(p.close, p.volume, n); }},
    };
}

// Thirty bars are tested with periods 0, 31 (longer than the input), and the largest uint64 and
// the one below it. Adding one or two to those two would wrap around in uint64. Each result must
// keep the bar count and hold no value.
TEST(IndicatorsPeriods, ZeroAndHugePeriodsGiveAllNaNOfBarLength) {
    const Prices prices = random_prices(30);
    for (const PeriodCase& c : period_cases()) {
        for (std::uint64_t period : {std::uint64_t{0}, std::uint64_t{31}, huge - 1, huge}) {
            SCOPED_TRACE(c.name + " " + std::to_string(period));
            const Series result = c.compute(prices, period);
            EXPECT_EQ(result.size(), 30u);
            EXPECT_TRUE(all_missing(result));
        }
        SCOPED_TRACE(c.name);
        // Empty input gives empty output, and period 5 must produce some value so the all-NaN
        // checks above cannot pass trivially.
        EXPECT_TRUE(c.compute(Prices{}, 3).empty());
        EXPECT_FALSE(all_missing(c.compute(prices, 5)));
    }
}

// A one-bar window makes Donchian equal to the raw highs and lows and the deviation exactly zero.
// Aroon compares each bar with the one before, and ties count as a new extreme.
TEST(IndicatorsPeriods, PeriodOneWhereTheFormulaAllowsIt) {
    const Prices p = random_prices(6);
    const ChannelSeries channel = donchian(p.high, p.low, 1);
    EXPECT_EQ(channel.upper, p.high);
    EXPECT_EQ(channel.lower, p.low);
    const Series deviation = stddev(p.close, 1);
    for (double value : deviation) EXPECT_EQ(value, 0.0);
    const AroonSeries lines = aroon(p.high, p.low, 1);
    for (std::size_t i = 1; i < 6; ++i) {
        EXPECT_EQ(lines.up[i], p.high[i] >= p.high[i - 1] ? 100.0 : 0.0) << i;
        EXPECT_EQ(lines.down[i], p.low[i] <= p.low[i - 1] ? 100.0 : 0.0) << i;
    }
    // One return has no sample deviation; log10(1) = 0 has no choppiness scale.
    EXPECT_TRUE(all_missing(historical_volatility(p.close, 1)));
    EXPECT_TRUE(all_missing(choppiness(p.high, p.low, p.close, 1)));
}

// Flat bars make every range zero and zero volume empties every money total; each of these ratios
// must come out NaN rather than infinite.
TEST(IndicatorsDegenerate, FlatBarsAndZeroVolumeGiveNaNNotInfinity) {
    const std::vector<double> flat(12, 50.0);
    const std::vector<double> volume(12, 100.0);
    const std::vector<double> no_volume(12, 0.0);
    EXPECT_TRUE(all_missing(cmf(flat, flat, flat, no_volume, 3)));
    EXPECT_TRUE(all_missing(mfi(flat, flat, flat, volume, 3)));
    EXPECT_TRUE(all_missing(eom(flat, flat, no_volume, 3)));
    EXPECT_TRUE(all_missing(vortex(flat, flat, flat, 3).plus));
    EXPECT_TRUE(all_missing(choppiness(flat, flat, flat, 3)));
    EXPECT_TRUE(all_missing(mass_index(flat, flat)));
    EXPECT_TRUE(all_missing(ulcer_index(no_volume, 3)));  // highest close 0
    // Flat bars have no directional index, but a trend strength of 0.
    const DirectionalSeries directional = adx(flat, flat, flat, 3);
    EXPECT_TRUE(all_missing(directional.plus_di));
    EXPECT_EQ(directional.adx[5], 0.0);
    EXPECT_EQ(directional.adx[11], 0.0);
    // A bar without range sits in the middle of it: no flow either way.
    EXPECT_EQ(cmf(flat, flat, flat, volume, 3)[2], 0.0);
}

TEST(IndicatorsDegenerate, CumulativeLinesLeaveAGapAtABadBarAndGoOn) {
    const std::vector<double> closes{10, 11, nan, 12, 0, 13};
    const std::vector<double> volumes{5, 7, 1, 3, 2, 4};
    // OBV: 5, +7, gap (NaN close), gap (compared with NaN), -2 on the fall to 0, +4.
    const Series balance = obv(closes, volumes);
    EXPECT_EQ(balance[1], 12.0);
    EXPECT_TRUE(std::isnan(balance[2]));
    EXPECT_TRUE(std::isnan(balance[3]));
    EXPECT_EQ(balance[4], 10.0);
    EXPECT_EQ(balance[5], 14.0);
    // VPT and NVI cannot divide by the previous close 0 at bar 5.
    const Series trend = vpt(closes, volumes);
    EXPECT_DOUBLE_EQ(trend[1], 0.7);
    EXPECT_DOUBLE_EQ(trend[4], 0.7 + 2.0 * (0.0 - 12.0) / 12.0);
    EXPECT_TRUE(std::isnan(trend[5]));
    // Volume rises from 5 to 7, so the index scales by 11 / 10, reaching 1100. Bar 5 divides by
    // the previous close 0 and is NaN.
    const Series positive = pvi(closes, volumes);
    EXPECT_DOUBLE_EQ(positive[1], 1100.0);
    EXPECT_TRUE(std::isnan(positive[5]));
    for (double value : balance) EXPECT_FALSE(std::isinf(value));
}

// The window is five values. Bar 10 lies in the 0.1 stretch and bar 22 straddles the jump. From
// bar 24, windows lie wholly in the second stretch and must report exactly zero variance and
// exactly 1e8 + 0.3 as mean, so any leftover of the jump in carried sums would show.
TEST(IndicatorsRollingMoments, FlatStretchAfterAJumpHasExactlyZeroVariance) {
    std::vector<double> values(40, 0.1);
    for (std::size_t i = 20; i < 40; ++i) values[i] = 1e8 + 0.3;
    const window::WindowMoments moments = window::rolling_moments(values, 5);
    EXPECT_EQ(moments.variance[10], 0.0);
    EXPECT_GT(moments.variance[22], 1e14);
    for (std::size_t i = 24; i < 40; ++i) {
        EXPECT_EQ(moments.variance[i], 0.0) << i;
        EXPECT_EQ(moments.mean[i], 1e8 + 0.3) << i;
    }
}

// A four-million-step walk near 1e5 with steps of 0.01 is checked against a two-pass long-double
// reference. Variance uses a relative tolerance of 1e-12, and the mean an absolute one of 1e-7.
TEST(IndicatorsRollingMoments, NoDriftOverMillionsOfOffsetValues) {
    // Prices far from zero with small moves: the worst case for sums of squares.
    constexpr std::size_t count = 4'000'000;
    constexpr std::size_t period = 50;
    std::mt19937_64 generator(11);
    std::normal_distribution<double> step(0.0, 0.01);
    std::vector<double> values(count);
    double level = 1e5;
    for (double& value : values) {
        level += step(generator);
        value = level;
    }
    const window::WindowMoments moments = window::rolling_moments(values, period);
    // end is one past the window, so end = period is the first full window and end = count is the
    // last.
    for (std::size_t end : {period, count / 2, count - 7, count}) {
        long double mean = 0;
        for (std::size_t i = end - period; i < end; ++i) mean += values[i];
        mean /= period;
        long double squares = 0;
        for (std::size_t i = end - period; i < end; ++i) squares += (values[i] - mean) * (values[i] - mean);
        const double variance = static_cast<double>(squares / period);
        EXPECT_NEAR(moments.variance[end - 1], variance, 1e-12 * variance) << end;
        EXPECT_NEAR(moments.mean[end - 1], static_cast<double>(mean), 1e-12 * 1e5) << end;
    }
}

}  // namespace
}  // namespace mirovak::indicators
