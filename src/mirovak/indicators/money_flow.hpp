#pragma once
// Volume-weighted oscillators over a window: Chaikin money flow, money flow
// index and ease of movement.

#include <cstdint>
#include <span>

#include "mirovak/indicators/series.hpp"

namespace mirovak::indicators {

// Where the close lies in the bar's range, from -1 (at the low) to 1 (at the
// high): ((c - l) - (h - c)) / (h - l); 0 for a bar without range. Inline:
// the cumulative lines call it once per bar.
inline double close_location(double high, double low, double close) noexcept {
    const double range = high - low;
    // Not `range == 0`: a bar whose high lies below its low has no range either.
    if (!(range > 0.0)) return range <= 0.0 ? 0.0 : missing_value;
    return ((close - low) - (high - close)) / range;
}

// Σ(CLV * v) / Σv over `period` bars; first value at period - 1, NaN where
// the window has no volume.
Series cmf(std::span<const double> highs, std::span<const double> lows, std::span<const double> closes,
           std::span<const double> volumes, std::uint64_t period);

// 100 * positive / (positive + negative) money flow over the last `period`
// changes of the typical price (h + l + c) / 3, money flow = typical * v;
// first value at `period`, NaN where the window has no money flow.
Series mfi(std::span<const double> highs, std::span<const double> lows, std::span<const double> closes,
           std::span<const double> volumes, std::uint64_t period);

// Simple moving average over `period` of (m - m[-1]) * (h - l) * 1e8 / v with
// m = (h + l) / 2; first value at `period`. A bar without volume has no value,
// so the windows that hold it are NaN.
Series eom(std::span<const double> highs, std::span<const double> lows, std::span<const double> volumes,
           std::uint64_t period);

}  // namespace mirovak::indicators
