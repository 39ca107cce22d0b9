#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <random>
#include <vector>

#include "mirovak/indicators/window/rolling_extreme.hpp"
#include "mirovak/indicators/window/rolling_sum.hpp"
#include "mirovak/indicators/window/shift.hpp"
#include "mirovak/indicators/window/smoothing.hpp"
#include "mirovak/indicators/window/weighted_window.hpp"

namespace mirovak::indicators::window {
namespace {

constexpr double nan = std::numeric_limits<double>::quiet_NaN();

std::vector<double> random_walk(std::size_t size, unsigned seed) {
    std::mt19937_64 engine(seed);
    std::normal_distribution<double> step(0.0, 1.0);
    std::vector<double> values(size);
    double level = 1000.0;
    for (double& value : values) value = level += step(engine);
    return values;
}

// Exact window sum by long-double Kahan summation of the window alone.
long double fresh_sum(const std::vector<double>& values, std::size_t end, std::size_t period) {
    long double sum = 0.0L;
    long double carry = 0.0L;
    for (std::size_t i = end + 1 - period; i <= end; ++i) {
        const long double term = values[i] - carry;
        const long double total = sum + term;
        carry = (total - sum) - term;
        sum = total;
    }
    return sum;
}

TEST(IndicatorsWindow, RunningSumsDoNotDrift) {
    // Values of mixed magnitude whose window sums nearly cancel: the worst
    // case for a carried sum. The bound is relative to the window's absolute
    // sum; the benchmark checks 10 million bars.
    const std::size_t size = 2'000'000;
    std::mt19937_64 engine(7);
    std::uniform_real_distribution<double> unit(-1.0, 1.0);
    std::vector<double> values(size);
    for (std::size_t i = 0; i < size; ++i) values[i] = unit(engine) * (i % 7 == 0 ? 1e6 : 1.0);
    const std::size_t period = 50;
    const Series sums = rolling_sum(values, period);
    double worst = 0.0;
    for (std::size_t end = period - 1; end < size; end += 9973) {
        long double magnitude = 0.0L;
        for (std::size_t i = end + 1 - period; i <= end; ++i) magnitude += std::fabs(values[i]);
        const long double error = std::fabs(static_cast<long double>(sums[end]) - fresh_sum(values, end, period));
        worst = std::max(worst, static_cast<double>(error / magnitude));
    }
    EXPECT_LT(worst, 1e-12);
    EXPECT_TRUE(std::isnan(sums[period - 2]));
}

TEST(IndicatorsWindow, WindowsMatchBruteForceAndRecoverAfterBadValues) {
    std::vector<double> values = random_walk(3000, 3);
    values[1000] = nan;
    values[2000] = std::numeric_limits<double>::infinity();
    for (std::size_t period : {1u, 2u, 7u, 30u}) {
        SCOPED_TRACE(period);
        const Series sums = rolling_sum(values, period);
        const Series highs = rolling_max(values, period);
        const Series lows = rolling_min(values, period);
        const Series weighted = wma(values, period);
        const RegressionSeries line = linear_regression(values, period);
        for (std::size_t end = 0; end < values.size(); ++end) {
            const bool full = end + 1 >= period;
            bool clean = full;
            double sum = 0.0, high = -INFINITY, low = INFINITY, weight_sum = 0.0;
            double sx = 0, sy = 0, sxx = 0, sxy = 0;
            for (std::size_t k = 0; full && k < period; ++k) {
                const double value = values[end + 1 - period + k];
                clean = clean && std::isfinite(value);
                sum += value;
                high = std::max(high, value);
                low = std::min(low, value);
                weight_sum += static_cast<double>(k + 1) * value;
                sx += k, sy += value, sxx += double(k) * k, sxy += k * value;
            }
            if (!clean) {
                EXPECT_TRUE(std::isnan(sums[end]) && std::isnan(highs[end]) && std::isnan(lows[end]) &&
                            std::isnan(weighted[end]) && std::isnan(line.value[end]))
                    << end;
                continue;
            }
            const double n = static_cast<double>(period);
            const double slope = period == 1 ? 0.0 : (n * sxy - sx * sy) / (n * sxx - sx * sx);
            EXPECT_NEAR(sums[end], sum, 1e-9 * std::fabs(sum)) << end;
            EXPECT_EQ(highs[end], high) << end;
            EXPECT_EQ(lows[end], low) << end;
            EXPECT_NEAR(weighted[end], weight_sum / (n * (n + 1) / 2), 1e-9 * std::fabs(sum / n)) << end;
            EXPECT_NEAR(line.slope[end], slope, 1e-9) << end;
            EXPECT_NEAR(line.value[end], (sy - slope * sx) / n + slope * (n - 1), 1e-9 * std::fabs(sum / n)) << end;
        }
    }
}

TEST(IndicatorsWindow, WindowRangesMatchBruteForceOverHighsAndLows) {
    std::vector<double> highs = random_walk(3000, 9);
    std::vector<double> lows = highs;
    for (double& low : lows) low -= 1.0;
    highs[700] = std::numeric_limits<double>::infinity();
    lows[1500] = nan;  // a bad low spoils the range as a bad high does
    for (std::size_t period : {1u, 2u, 7u, 30u}) {
        SCOPED_TRACE(period);
        std::vector<double> highest(highs.size(), nan), lowest(highs.size(), nan);
        for_each_window_range(highs, lows, period, [&](std::size_t i, double high, double low) {
            highest[i] = high;
            lowest[i] = low;
        });
        for (std::size_t end = 0; end < highs.size(); ++end) {
            bool clean = end + 1 >= period;
            double high = -INFINITY, low = INFINITY;
            for (std::size_t k = 0; clean && k < period; ++k) {
                const std::size_t i = end + 1 - period + k;
                clean = std::isfinite(highs[i]) && std::isfinite(lows[i]);
                high = std::max(high, highs[i]);
                low = std::min(low, lows[i]);
            }
            if (!clean) {
                EXPECT_TRUE(std::isnan(highest[end]) && std::isnan(lowest[end])) << end;
            } else {
                EXPECT_EQ(highest[end], high) << end;
                EXPECT_EQ(lowest[end], low) << end;
            }
        }
    }
}

TEST(IndicatorsWindow, WindowsOfZerosSumToExactlyZeroAfterLargeValues) {
    // Carried sums would keep the rounding of the large values that left;
    // a flat stretch must read as no movement (ratios of it are then NaN).
    std::vector<double> values = random_walk(3000, 5);
    for (double& value : values) value *= 1e6;
    values.resize(3100, 0.0);
    for (std::size_t period : {3u, 30u, 100u}) {
        SCOPED_TRACE(period);
        const Series sums = rolling_sum(values, period);
        EXPECT_EQ(sums[3099], 0.0);
        EXPECT_NE(sums[2999 + period - 1], 0.0);
    }
}

TEST(IndicatorsWindow, ExtremeIndexPrefersTheMostRecentTie) {
    const std::vector<double> values{1, 3, 3, 2, 1, 1};
    EXPECT_EQ(rolling_max_index(values, 3), (std::vector<std::size_t>{no_index, no_index, 2, 2, 2, 5 - 2}));
    EXPECT_EQ(rolling_min_index(values, 3)[5], 5u);
}

TEST(IndicatorsWindow, SmoothingsSeedAfterLeadingNaN) {
    const std::vector<double> values{nan, nan, 1, 2, 3, 4};
    const Series e = ema(values, 2);
    EXPECT_TRUE(std::isnan(e[2]));
    EXPECT_EQ(e[3], 1.5);
    EXPECT_EQ(e[4], 1.5 + 2.0 / 3.0 * 1.5);
    const Series w = wilder(values, 2);
    EXPECT_EQ(w[3], 1.5);
    EXPECT_EQ(w[4], (1.5 + 3) / 2);
    const Series f = ema_first_seeded(values, 3);
    EXPECT_EQ(f[2], 1.0);
    EXPECT_EQ(f[3], 1.5);
    for (const Series& series : {ema(values, 0), wilder(values, 9), ema_from(values, 2, 7)}) {
        EXPECT_TRUE(std::all_of(series.begin(), series.end(), [](double v) { return std::isnan(v); }));
    }
}

TEST(IndicatorsWindow, ShiftMovesBothWays) {
    const std::vector<double> values{1, 2, 3};
    const Series later = shift(values, 1);
    const Series earlier = shift(values, -2);
    EXPECT_TRUE(std::isnan(later[0]));
    EXPECT_EQ(later[2], 2);
    EXPECT_EQ(earlier[0], 3);
    EXPECT_TRUE(std::isnan(earlier[1]));
    const Series gone = shift(values, 5);
    EXPECT_TRUE(std::all_of(gone.begin(), gone.end(), [](double v) { return std::isnan(v); }));
}

}  // namespace
}  // namespace mirovak::indicators::window
