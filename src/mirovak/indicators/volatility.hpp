#pragma once
// Volatility measures: average true range, standard deviation, historical
// volatility, ulcer index and mass index.

#include <cstdint>
#include <span>

#include "mirovak/indicators/series.hpp"

namespace mirovak::indicators {

// Wilder's smoothing of the true range, seeded with the mean of the true
// ranges of bars 1..period (bar 0 has none): first value at `period`. A NaN
// true range after the seed stays NaN from there on.
Series atr(std::span<const double> highs, std::span<const double> lows, std::span<const double> closes,
           std::uint64_t period);

// Population standard deviation of each window of `period` closes; first
// value at period - 1 (0 for period 1).
Series stddev(std::span<const double> closes, std::uint64_t period);

// Annualised volatility in percent: 100 * sample deviation of the last
// `period` log returns ln(c / c[-1]) * sqrt(252). First value at `period`;
// all NaN for period 1 (a single return has no sample deviation).
Series historical_volatility(std::span<const double> closes, std::uint64_t period);

// sqrt(mean of R² over `period`), R = 100 * (c - H) / H with H the highest
// close of the last `period` bars; first value at 2 * period - 2.
Series ulcer_index(std::span<const double> closes, std::uint64_t period);

// Sum over 25 bars of EMA9(h - l) / EMA9(EMA9(h - l)); first value at 40.
Series mass_index(std::span<const double> highs, std::span<const double> lows);

}  // namespace mirovak::indicators
