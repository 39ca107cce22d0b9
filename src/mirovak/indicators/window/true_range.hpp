#pragma once
// The true range of each bar: the high-low range widened to the previous close.

#include <algorithm>
#include <cstddef>
#include <span>

#include "mirovak/indicators/series.hpp"

namespace mirovak::indicators::window {

// max(high, previous close) - min(low, previous close) of bar i >= 1.
inline double true_range_at(std::span<const double> highs, std::span<const double> lows,
                            std::span<const double> closes, std::size_t i) noexcept {
    const double previous = closes[i - 1];
    return std::max(highs[i], previous) - std::min(lows[i], previous);
}

// true_range_at every bar; NaN at index 0, which has no previous close.
Series true_range(std::span<const double> highs, std::span<const double> lows, std::span<const double> closes);

}  // namespace mirovak::indicators::window
