/*
 * Tests moving averages, RSI, MACD and Bollinger bands against small worked examples and against
 * reference loops that repeat the expected order of floating-point additions, compared exactly so
 * that any reordering of sums would fail. Periods of zero, longer than the input, or the largest
 * uint64 must yield all-NaN output of the input's length. The reference sums start from -0.0,
 * matching the sign rule checked for all-negative-zero windows. NaN inputs are traced to show
 * which later values they spoil.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <vector>

#include "mirovak/indicators/bands.hpp"
#include "mirovak/indicators/momentum.hpp"
#include "mirovak/indicators/moving_average.hpp"
#include "series_expectations.hpp"

namespace mirovak::indicators {
namespace {

using test_support::expect_series;

constexpr double nan = std::numeric_limits<double>::quiet_NaN();
constexpr std::uint64_t huge_period = std::numeric_limits<std::uint64_t>::max();

// An empty series counts as all missing.
bool all_missing(const Series& series) {
    for (double value : series) {
        if (!std::isnan(value)) return false;
    }
    return true;
}

// Period 3 over 1, 2, 3, 4 gives (1 + 2 + 3) / 3 = 2 at index 2, then 3; the EMA is seeded with
// that mean, then k = 2 / 4 gives 2 + 0.5 × (4 − 2) = 3.
TEST(IndicatorsMovingAverage, WorkedExamples) {
    const std::vector<double> closes{1, 2, 3, 4};
    expect_series(sma(closes, 3), {nan, nan, 2, 3});
    expect_series(calculate_ema(closes, 3), {nan, nan, 2, 3});
    expect_series(sma(closes, 1), {1, 2, 3, 4});
    expect_series(calculate_ema(closes, 1), {1, 2, 3, 4});
    // Exactly as many values as the period: one value, the mean, at the end.
    expect_series(calculate_ema(std::vector<double>{1, 2, 6}, 3), {nan, nan, 3});
}

// Periods 4, 5 and the largest uint64 all exceed the three values, and 0 is never valid; the
// output still has one slot per input.
TEST(IndicatorsMovingAverage, TooFewValuesOrZeroOrHugePeriodGiveAllNaN) {
    const std::vector<double> closes{1, 2, 3};
    for (std::uint64_t period : {std::uint64_t{0}, std::uint64_t{4}, std::uint64_t{5}, huge_period}) {
        SCOPED_TRACE(period);
        expect_series(sma(closes, period), {nan, nan, nan});
        expect_series(calculate_ema(closes, period), {nan, nan, nan});
    }
    EXPECT_TRUE(sma(std::vector<double>{}, 3).empty());
}

TEST(IndicatorsMovingAverage, SumsStartFromNegativeZeroAndWindowsAreIndependent) {
    // Starting a sum from -0.0 keeps the sign of a window of negative zeros, since +0.0 + -0.0
    // would give +0.0.
    expect_series(sma(std::vector<double>{-0.0, -0.0}, 2), {nan, -0.0});
    expect_series(calculate_ema(std::vector<double>{-0.0}, 1), {-0.0});
    // A carried running sum would keep the rounding error of 1e16 + 1 - 1e16;
    // a recomputed window does not.
    const std::vector<double> closes{1e16, 1, 1, 1};
    // 1e16 + 1 is not representable, because neighbouring doubles there are 2 apart. A running sum
    // would carry that rounding into later windows, whereas recomputing the window [1, 1] gives
    // exactly 2 / 2 = 1.
    const Series averages = sma(closes, 2);
    EXPECT_EQ(averages[3], 1.0);
    EXPECT_EQ(averages[2], 1.0);
}

TEST(IndicatorsMovingAverage, LongSeriesKeepEveryWindowsOwnOrderOfAdditions) {
    // Long enough for windows to be summed side by side in blocks with a few
    // left over; values of mixed magnitude so that another order would round
    // differently; a NaN spoils exactly the windows that hold it.
    std::vector<double> closes;
    // Every fifth value is scaled by 1e9 and a small ramp is added. The NaN at 150 spoils exactly
    // the windows that end between 150 and 150 + period − 1.
    for (std::size_t i = 0; i < 203; ++i) closes.push_back((i % 5 == 0 ? 1e9 : 1.0) * std::sin(double(i)) + 1e-3 * i);
    closes[150] = nan;
    for (std::uint64_t period : {std::uint64_t{1}, std::uint64_t{7}, std::uint64_t{20}, std::uint64_t{64}}) {
        SCOPED_TRACE(period);
        const Series means = sma(closes, period);
        const BandSeries bands = bollinger(closes, period, 1.5);
        std::vector<double> mean(closes.size(), nan), upper(closes.size(), nan), lower(closes.size(), nan);
        // Reference: each window is summed left to right from -0.0, and its population variance
        // (divided by period) is taken around that window's own mean, then scaled by the 1.5
        // multiplier.
        for (std::size_t end = period - 1; end < closes.size(); ++end) {
            double sum = -0.0;
            for (std::size_t k = end + 1 - period; k <= end; ++k) sum += closes[k];
            mean[end] = sum / double(period);
            double squares = -0.0;
            for (std::size_t k = end + 1 - period; k <= end; ++k) squares += (closes[k] - mean[end]) * (closes[k] - mean[end]);
            const double spread = std::sqrt(squares / double(period)) * 1.5;
            upper[end] = mean[end] + spread;
            lower[end] = mean[end] - spread;
        }
        expect_series(means, mean);
        expect_series(bands.middle, mean);
        expect_series(bands.upper, upper);
        expect_series(bands.lower, lower);
    }
}

// With period 2 the seed is (10 + 11) / 2 = 10.5 at index 1. Then k = 2/3 gives 10.5 + 2/3 × (13 −
// 10.5) ≈ 12.17, computed as e + k(x − e) in exactly that form.
TEST(IndicatorsMovingAverage, EmaUsesTheStatedRecurrence) {
    const std::vector<double> closes{10, 11, 13, 12, 15, 14};
    const Series result = calculate_ema(closes, 2);
    const double k = 2.0 / (2.0 + 1.0);
    double expected = (-0.0 + 10.0 + 11.0) / 2.0;
    EXPECT_EQ(result[1], expected);
    for (std::size_t i = 2; i < closes.size(); ++i) {
        expected = expected + k * (closes[i] - expected);
        EXPECT_EQ(result[i], expected) << i;
    }
}

TEST(IndicatorsRsi, WorkedExamples) {
    // The changes are +1, +1, −1. The first averages are gain 1 and loss 0, giving 100. Wilder
    // smoothing then gives gain (1 + 0) / 2 = 0.5 and loss (0 + 1) / 2 = 0.5, so RS is 1 and RSI
    // is 50.
    expect_series(rsi(std::vector<double>{1, 2, 3, 2}, 2), {nan, nan, 100, 50});
    // Closes that never fall: 100 from the period on (flat changes are zero losses).
    expect_series(rsi(std::vector<double>{1, 2, 2, 3, 5}, 2), {nan, nan, 100, 100, 100});
    // Falling only: 0.
    expect_series(rsi(std::vector<double>{5, 4, 3}, 1), {nan, 0, 0});
}

// Fourteen closes give only thirteen changes, so period 14 has no seed and period 13 does.
TEST(IndicatorsRsi, NeedsMoreValuesThanThePeriod) {
    const std::vector<double> fourteen(14, 1.0);
    EXPECT_TRUE(all_missing(rsi(fourteen, 14)));
    EXPECT_EQ(rsi(fourteen, 14).size(), 14u);
    EXPECT_FALSE(all_missing(rsi(fourteen, 13)));
    EXPECT_TRUE(all_missing(rsi(fourteen, 0)));
    EXPECT_TRUE(all_missing(rsi(fourteen, huge_period)));
}

// The seeds are plain means of the first p changes; each later average is (previous × (p − 1) +
// new) / p. For the first window, changes 0.5, −0.6 and 0.9 give gain 1.4 / 3, loss 0.6 / 3, RS
// 7/3 and RSI 70.
TEST(IndicatorsRsi, WilderSmoothingInTheStatedOrder) {
    const std::vector<double> closes{44, 44.5, 43.9, 44.8, 45.1, 44.2, 44.9, 46};
    const std::uint64_t p = 3;
    const Series result = rsi(closes, p);
    std::vector<double> gains, losses;
    for (std::size_t i = 0; i + 1 < closes.size(); ++i) {
        const double d = closes[i + 1] - closes[i];
        gains.push_back(d > 0 ? d : 0.0);
        losses.push_back(d > 0 ? 0.0 : -d);
    }
    double gain = (-0.0 + gains[0] + gains[1] + gains[2]) / 3.0;
    double loss = (-0.0 + losses[0] + losses[1] + losses[2]) / 3.0;
    EXPECT_EQ(result[p], 100.0 - 100.0 / (gain / loss + 1.0));
    for (std::size_t j = p; j + 1 < closes.size(); ++j) {
        loss = (loss * 2.0 + losses[j]) / 3.0;
        gain = (gain * 2.0 + gains[j]) / 3.0;
        EXPECT_EQ(result[j + 1], 100.0 - 100.0 / (gain / loss + 1.0)) << j;
    }
}

// A NaN change fails d > 0, so it enters as a loss of NaN and poisons every later smoothed
// average. Index 2 is computed before that point.
TEST(IndicatorsRsi, NaNChangeIsALossThatStaysNaN) {
    const Series result = rsi(std::vector<double>{1, 2, 3, nan, 4, 5}, 2);
    EXPECT_EQ(result[2], 100.0);
    for (std::size_t i = 3; i < result.size(); ++i) EXPECT_TRUE(std::isnan(result[i])) << i;
}

// With every period equal to one, both EMAs equal the closes, so MACD, signal and histogram are
// all zero from the first bar.
TEST(IndicatorsMacd, PeriodsOfOneGiveZeroLinesFromTheStart) {
    const MacdSeries result = macd(std::vector<double>{3, 1, 4, 1, 5}, 1, 1, 1);
    expect_series(result.macd, {0, 0, 0, 0, 0});
    expect_series(result.signal, {0, 0, 0, 0, 0});
    expect_series(result.histogram, {0, 0, 0, 0, 0});
}

// The fast EMA (2) starts at index 1 and the slow EMA (3) at index 2, so MACD starts at 2. The
// signal (period 2) is seeded at index 3 with the mean of MACD 2 and 3, then follows k = 2/3; the
// histogram is NaN wherever the signal is.
TEST(IndicatorsMacd, SignalIsSeededAtTheFirstMacdValue) {
    const std::vector<double> closes{1, 3, 2, 5, 4, 6, 8, 7};
    const MacdSeries result = macd(closes, 2, 3, 2);
    const Series fast = calculate_ema(closes, 2);
    const Series slow = calculate_ema(closes, 3);
    // MACD starts at index 2 (slow seed); the signal seed covers MACD 2 and 3.
    for (std::size_t i = 0; i < 2; ++i) EXPECT_TRUE(std::isnan(result.macd[i]));
    for (std::size_t i = 2; i < closes.size(); ++i) EXPECT_EQ(result.macd[i], fast[i] - slow[i]);
    for (std::size_t i = 0; i < 3; ++i) EXPECT_TRUE(std::isnan(result.signal[i]));
    double signal = (0.0 + result.macd[2] + result.macd[3]) / 2.0;
    EXPECT_EQ(result.signal[3], signal);
    const double k = 2.0 / 3.0;
    for (std::size_t j = 4; j < closes.size(); ++j) {
        signal = k * (result.macd[j] - signal) + signal;
        EXPECT_EQ(result.signal[j], signal) << j;
        EXPECT_EQ(result.histogram[j], result.macd[j] - result.signal[j]) << j;
    }
    EXPECT_TRUE(std::isnan(result.histogram[2]));
}

TEST(IndicatorsMacd, MissingWarmUpAndBadPeriodsGiveAllNaN) {
    const std::vector<double> closes{1, 2, 3, 4, 5};
    struct Case {
        std::uint64_t fast, slow, signal;
    };
    // Slow 6 exceeds the five closes; 2, 3, 4 leaves only three MACD values for a signal of 4. The
    // other cases are zero or huge periods.
    for (const Case& c : {Case{2, 6, 1}, Case{2, 3, 4}, Case{0, 3, 2}, Case{2, 0, 2}, Case{2, 3, 0},
                          Case{2, 3, huge_period}, Case{huge_period, huge_period, huge_period}}) {
        SCOPED_TRACE(testing::Message() << c.fast << "," << c.slow << "," << c.signal);
        const MacdSeries result = macd(closes, c.fast, c.slow, c.signal);
        EXPECT_TRUE(all_missing(result.signal));
        EXPECT_TRUE(all_missing(result.histogram));
        EXPECT_EQ(result.macd.size(), closes.size());
    }
    // The signal needs exactly `signal` MACD values: 2, 3, 3 has MACD at 2, 3, 4.
    EXPECT_FALSE(std::isnan(macd(closes, 2, 3, 3).signal[4]));
}

TEST(IndicatorsMacd, NaNCloseEndsAllThreeLines) {
    // With periods 1, 2, 1, MACD starts at index 1 and the signal has a value at 2. The NaN at 3
    // then flows through the EMA recurrences into all three lines.
    const MacdSeries result = macd(std::vector<double>{1, 2, 3, nan, 5, 6}, 1, 2, 1);
    EXPECT_FALSE(std::isnan(result.signal[2]));
    for (std::size_t i = 3; i < 6; ++i) {
        EXPECT_TRUE(std::isnan(result.macd[i]));
        EXPECT_TRUE(std::isnan(result.signal[i]));
        EXPECT_TRUE(std::isnan(result.histogram[i]));
    }
}

// The window {1, 3} has mean 2 and population deviation 1. A multiplier of 2 gives 4 and 0, −1
// puts the upper band below the lower one, and 0 collapses both bands onto the mean.
TEST(IndicatorsBollinger, WorkedExampleAndMultipliers) {
    const std::vector<double> closes{1, 3};
    BandSeries bands = bollinger(closes, 2, 2.0);
    expect_series(bands.middle, {nan, 2});
    expect_series(bands.upper, {nan, 4});
    expect_series(bands.lower, {nan, 0});
    bands = bollinger(closes, 2, -1.0);
    expect_series(bands.upper, {nan, 1});
    expect_series(bands.lower, {nan, 3});
    bands = bollinger(closes, 2, 0.0);
    expect_series(bands.upper, {nan, 2});
    expect_series(bands.lower, {nan, 2});
}

// The squared deviations from 5 sum to 32, and 32 / 8 = 4 gives a deviation of 2. Dividing by 7
// instead would not give 7 and 3.
TEST(IndicatorsBollinger, PopulationVarianceOfEachWindow) {
    const std::vector<double> closes{2, 4, 4, 4, 5, 5, 7, 9};
    const BandSeries bands = bollinger(closes, 8, 1.0);
    EXPECT_EQ(bands.middle[7], 5.0);
    EXPECT_EQ(bands.upper[7], 7.0);  // population standard deviation 2
    EXPECT_EQ(bands.lower[7], 3.0);
    for (std::uint64_t period : {std::uint64_t{0}, std::uint64_t{9}, huge_period}) {
        EXPECT_TRUE(all_missing(bollinger(closes, period, 2.0).middle));
    }
}

}  // namespace
}  // namespace mirovak::indicators
