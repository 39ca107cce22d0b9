#pragma once
// Bands around a moving average.

#include <cstdint>
#include <span>

#include "mirovak/indicators/series.hpp"

namespace mirovak::indicators {

struct BandSeries {
    Series middle;
    Series upper;
    Series lower;
};

// Bollinger Bands: the simple moving average of each window, plus and minus
// `multiplier` population standard deviations of that window. Warm-up and
// period rules as for `sma`. The multiplier is used as given (negative values
// swap the bands).
BandSeries bollinger(std::span<const double> closes, std::uint64_t period, double multiplier);

}  // namespace mirovak::indicators
