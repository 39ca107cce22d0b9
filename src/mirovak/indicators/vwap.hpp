#pragma once
// Volume-weighted average price.

#include <cstdint>
#include <span>

#include "mirovak/indicators/series.hpp"

namespace mirovak::indicators {

// Σ(typical * v) / Σv with typical = (h + l + c) / 3, accumulated from the
// start of each UTC day for intraday bars and from the first bar for daily or
// longer bars (see sessions.hpp). NaN while the accumulated volume is 0; a
// bar with a NaN price or volume is NaN and leaves the totals as they were.
Series vwap(std::span<const double> highs, std::span<const double> lows, std::span<const double> closes,
            std::span<const double> volumes, std::span<const std::int64_t> timestamps);

}  // namespace mirovak::indicators
