#pragma once
// Moving averages over a price column.

#include <cstdint>
#include <span>

#include "mirovak/indicators/series.hpp"

namespace mirovak::indicators {

// Simple moving average: each window of `period` values summed oldest first
// from negative zero and divided by the period. The window sum is recomputed
// for every bar, so each value depends only on its own window.
// Entries 0 to period - 2 are NaN; every entry is NaN when period exceeds the
// size. Period 0 gives an all-NaN series.
Series sma(std::span<const double> values, std::uint64_t period);

// Exponential moving average seeded with the mean of the first `period`
// values at index period - 1, then value = previous + k * (x - previous) with
// k = 2 / (period + 1). All NaN when there are fewer values than the period;
// period 0 gives an all-NaN series.
Series calculate_ema(std::span<const double> values, std::uint64_t period);

namespace detail {
// Sum of `values` in order, starting from negative zero (so an empty or
// all-negative-zero window keeps its sign).
inline double ordered_sum(std::span<const double> values) noexcept {
    double sum = -0.0;
    for (double value : values) sum += value;
    return sum;
}
}  // namespace detail

}  // namespace mirovak::indicators
