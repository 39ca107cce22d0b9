#pragma once
// Momentum computations over closing prices.

#include <cstdint>
#include <span>

#include "mirovak/indicators/series.hpp"

namespace mirovak::indicators {

// Relative Strength Index with Wilder smoothing. The first value is at index
// `period`; all NaN when there are not more values than the period, or for
// period 0. A NaN change counts as a NaN loss, which stays NaN from then on.
Series rsi(std::span<const double> closes, std::uint64_t period);

struct MacdSeries {
    Series macd;
    Series signal;
    Series histogram;
};

// MACD line (fast EMA - slow EMA), its signal line (an EMA of the MACD line
// seeded at its first value) and the histogram (MACD - signal). Any period
// of 0 gives three all-NaN series.
MacdSeries macd(std::span<const double> closes, std::uint64_t fast, std::uint64_t slow,
                std::uint64_t signal);

}  // namespace mirovak::indicators
