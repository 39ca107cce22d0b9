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

// The other moving averages. Each gives NaN during its warm-up and for
// period 0; the warm-ups are noted with p for the period.

// Weights 1..p, the newest heaviest. Warm-up p - 1.
Series wma(std::span<const double> closes, std::uint64_t period);
// 2 E1 - E2 with E1 = EMA(closes), E2 = EMA(E1). Warm-up 2 (p - 1).
Series dema(std::span<const double> closes, std::uint64_t period);
// 3 E1 - 3 E2 + E3. Warm-up 3 (p - 1).
Series tema(std::span<const double> closes, std::uint64_t period);
// SMA of an SMA: periods (p+1)/2 twice for odd p, p/2 and p/2 + 1 for even p.
// Warm-up p - 1.
Series trima(std::span<const double> closes, std::uint64_t period);
// EMA of 2 c - c[lag] with lag = (p - 1) / 2. Warm-up lag + p - 1.
Series zlema(std::span<const double> closes, std::uint64_t period);
// WMA(2 WMA(c, p/2) - WMA(c, p), floor(sqrt p)); period 1 gives the closes.
// Warm-up p - 1 + floor(sqrt p) - 1.
Series hma(std::span<const double> closes, std::uint64_t period);
// Kaufman's adaptive average with fast 2 and slow 30 smoothing constants;
// it starts from the close at p - 1 and has its first value at p.
Series kama(std::span<const double> closes, std::uint64_t period);
// McGinley Dynamic with constant 1, seeded with the first close: no warm-up.
// A step that cannot be formed (a zero close or average) restarts at the close.
Series mcginley(std::span<const double> closes, std::uint64_t period);
// Least-squares line over the last p closes, at the newest one. Warm-up p - 1;
// period 1 gives the closes.
Series linear_regression(std::span<const double> closes, std::uint64_t period);

}  // namespace mirovak::indicators
