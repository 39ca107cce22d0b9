#pragma once
// The true range of each bar: the high-low range widened to the previous close.

#include <span>

#include "mirovak/indicators/series.hpp"

namespace mirovak::indicators::window {

// max(high, previous close) - min(low, previous close); NaN at index 0, which
// has no previous close.
Series true_range(std::span<const double> highs, std::span<const double> lows, std::span<const double> closes);

}  // namespace mirovak::indicators::window
