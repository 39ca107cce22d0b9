#include "mirovak/indicators/oscillators.hpp"

#include <cmath>
#include <cstdint>

#include "mirovak/indicators/momentum.hpp"
#include "mirovak/indicators/ratio.hpp"
#include "mirovak/indicators/window/rolling_extreme.hpp"
#include "mirovak/indicators/window/rolling_sum.hpp"
#include "mirovak/indicators/window/shift.hpp"
#include "mirovak/indicators/window/smoothing.hpp"
#include "mirovak/indicators/window/wide_vectors.hpp"

namespace mirovak::indicators {

using window::combine;

namespace {

// 100 (x - LL) / (HH - LL): where each value lies in the range of its
// window of `period` highs and lows; NaN where the range is 0.
Series position_in_range(std::span<const double> values, std::span<const double> highs,
                         std::span<const double> lows, std::size_t period) {
    Series result = missing_series(values.size());
    window::for_each_window_range(highs, lows, period, [&](std::size_t i, double highest, double lowest) {
        const double range = highest - lowest;
        result[i] = range != 0.0 ? 100.0 * (values[i] - lowest) / range : missing_value;
    });
    return result;
}

// The symmetric weighted average (x + 2x[-1] + 2x[-2] + x[-3]) / 6.
Series symmetric_weighted(std::span<const double> values) {
    Series result = missing_series(values.size());
    for (std::size_t i = 3; i < values.size(); ++i) {
        result[i] = (values[i] + 2.0 * values[i - 1] + 2.0 * values[i - 2] + values[i - 3]) / 6.0;
    }
    return result;
}

// counts[i] = how many of the `window` values before values[i] lie below it,
// for i from `start` (at least `window`) on. Whole-number counts of vector
// compares: the same in every vector width.
MIROVAK_WIDE_VECTORS
void count_below(const double* values, std::size_t start, std::size_t size, std::size_t window, double* counts) {
    for (std::size_t i = start; i < size; ++i) {
        const double value = values[i];
        const double* first = values + (i - window);
        std::int64_t below = 0;
        for (std::size_t j = 0; j < window; ++j) below += first[j] < value ? 1 : 0;
        counts[i] = static_cast<double>(below);
    }
}

// One stage of the trend cycle: %K over 10 bars (the previous %K where the
// range is zero, 0 before there is one), smoothed by half steps from the
// first %K.
Series trend_cycle_stage(std::span<const double> values) {
    Series position = missing_series(values.size());
    window::for_each_window_range(values, values, 10, [&](std::size_t i, double highest, double lowest) {
        const double range = highest - lowest;
        if (range != 0.0) {
            position[i] = 100.0 * (values[i] - lowest) / range;
        } else {
            position[i] = i > 0 && !std::isnan(position[i - 1]) ? position[i - 1] : 0.0;
        }
    });
    return window::exponential_from_first(position, 0.5);
}

}  // namespace

Lines stochastic(std::span<const double> highs, std::span<const double> lows, std::span<const double> closes,
                 std::uint64_t k, std::uint64_t d) {
    Series fast = position_in_range(closes, highs, lows, k);
    Series slow = window::rolling_mean(fast, d);
    return {std::move(fast), std::move(slow)};
}

Lines stoch_rsi(std::span<const double> closes, std::uint64_t period) {
    const Series strength = rsi(closes, period);
    const Series raw = position_in_range(strength, strength, strength, period);
    Series k = window::rolling_mean(raw, 3);
    Series d = window::rolling_mean(k, 3);
    return {std::move(k), std::move(d)};
}

Series williams_r(std::span<const double> highs, std::span<const double> lows, std::span<const double> closes,
                  std::uint64_t period) {
    Series result = missing_series(closes.size());
    window::for_each_window_range(highs, lows, period, [&](std::size_t i, double highest, double lowest) {
        const double range = highest - lowest;
        result[i] = range != 0.0 ? -100.0 * (highest - closes[i]) / range : missing_value;
    });
    return result;
}

Series cci(std::span<const double> highs, std::span<const double> lows, std::span<const double> closes,
           std::uint64_t period) {
    const std::size_t size = closes.size();
    Series typical = new_series(size);
    for (std::size_t i = 0; i < size; ++i) typical[i] = (highs[i] + lows[i] + closes[i]) / 3.0;
    const Series average = window::rolling_mean(typical, period);
    Series result = missing_series(size);
    // The mean deviation is around each window's own mean, so it has no
    // running form: it is summed per window (p steps per bar).
    for (std::size_t i = 0; i < size; ++i) {
        if (std::isnan(average[i])) continue;
        double deviation = 0.0;
        for (std::size_t j = i + 1 - period; j <= i; ++j) deviation += std::abs(typical[j] - average[i]);
        deviation /= static_cast<double>(period);
        if (deviation != 0.0) result[i] = (typical[i] - average[i]) / (0.015 * deviation);
    }
    return result;
}

Lines fisher_transform(std::span<const double> highs, std::span<const double> lows, std::uint64_t period) {
    const std::size_t size = highs.size();
    Lines result{missing_series(size), missing_series(size)};
    if (period == 0 || size < period) return result;
    const Series middle = combine(highs, lows, [](double h, double l) { return (h + l) / 2.0; });
    const Series highest = window::rolling_max(middle, period);
    const Series lowest = window::rolling_min(middle, period);
    Series& fisher = result[0];
    double value = 0.0;
    fisher[period - 1] = 0.0;
    for (std::size_t i = period; i < size; ++i) {
        const double range = highest[i] - lowest[i];
        // A flat window puts the price in the middle of its range.
        const double position = range == 0.0 ? 0.0 : (middle[i] - lowest[i]) / range - 0.5;
        value = 0.66 * position + 0.67 * value;
        if (value > 0.99) value = 0.999;
        if (value < -0.99) value = -0.999;
        fisher[i] = 0.5 * (std::log((1.0 + value) / (1.0 - value)) + fisher[i - 1]);
    }
    result[1] = window::shift(fisher, 1);
    return result;
}

Series ultimate_oscillator(std::span<const double> highs, std::span<const double> lows,
                           std::span<const double> closes) {
    const std::size_t size = closes.size();
    // Named stages rather than a container: the compiler then keeps their
    // sums in registers.
    window::RollingSumStage bought_7(7, size), bought_14(14, size), bought_28(28, size);
    window::RollingSumStage range_7(7, size), range_14(14, size), range_28(28, size);
    Series result = new_series(size);
    for (std::size_t i = 0; i < size; ++i) {
        // Buying pressure and true range; the first bar has no previous close.
        double pressure = missing_value;
        double range = missing_value;
        if (i > 0) {
            const double floor = std::min(lows[i], closes[i - 1]);
            pressure = closes[i] - floor;
            range = std::max(highs[i], closes[i - 1]) - floor;
        }
        const double short_average = ratio(bought_7.push(pressure), range_7.push(range));
        const double middle_average = ratio(bought_14.push(pressure), range_14.push(range));
        const double long_average = ratio(bought_28.push(pressure), range_28.push(range));
        result[i] = 100.0 * ((4.0 * short_average) + (2.0 * middle_average) + long_average) / 7.0;
    }
    return result;
}

Series connors_rsi(std::span<const double> closes) {
    const std::size_t size = closes.size();
    constexpr std::size_t rank_window = 100;
    Series streak = new_series(size);
    Series returns = missing_series(size);
    for (std::size_t i = 1; i < size; ++i) {
        const double previous = streak[i - 1];
        if (closes[i] > closes[i - 1]) {
            streak[i] = std::max(previous, 0.0) + 1.0;
        } else if (closes[i] < closes[i - 1]) {
            streak[i] = std::min(previous, 0.0) - 1.0;
        }
        returns[i] = closes[i - 1] == 0.0 ? missing_value : closes[i] / closes[i - 1] - 1.0;
    }
    const Series price_strength = rsi(closes, 3);
    const Series streak_strength = rsi(streak, 2);
    Series result = missing_series(size);
    // The counts go into the result first, entry by entry replaced below.
    count_below(returns.data(), rank_window + 1, size, rank_window, result.data());
    for (std::size_t i = rank_window + 1; i < size; ++i) {
        const double rank = std::isnan(returns[i]) ? missing_value : 100.0 * result[i] / rank_window;
        result[i] = (price_strength[i] + streak_strength[i] + rank) / 3.0;
    }
    return result;
}

Series schaff_trend_cycle(std::span<const double> closes) {
    const Series macd_line =
        combine(window::ema(closes, 23), window::ema(closes, 50), [](double fast, double slow) { return fast - slow; });
    return trend_cycle_stage(trend_cycle_stage(macd_line));
}

Lines rvi(std::span<const double> opens, std::span<const double> highs, std::span<const double> lows,
          std::span<const double> closes, std::uint64_t period) {
    const Series body = symmetric_weighted(combine(closes, opens, [](double c, double o) { return c - o; }));
    const Series range = symmetric_weighted(combine(highs, lows, [](double h, double l) { return h - l; }));
    Series index = combine(window::rolling_sum(body, period), window::rolling_sum(range, period),
                           [](double b, double r) { return ratio(b, r); });
    Series signal = symmetric_weighted(index);
    return {std::move(index), std::move(signal)};
}

}  // namespace mirovak::indicators
