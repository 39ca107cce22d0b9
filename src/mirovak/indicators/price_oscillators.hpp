#pragma once
// Oscillators in price units: the distance of price from an average or of
// one average from another.

#include <cstdint>
#include <span>

#include "mirovak/indicators/series.hpp"

namespace mirovak::indicators {

// Pretty good oscillator (c - SMA(c, p)) / EMA(TR, p). Warm-up p.
Series pgo(std::span<const double> highs, std::span<const double> lows, std::span<const double> closes,
           std::uint64_t period);
// Detrended price oscillator without look-ahead: c[i - (p/2 + 1)] - SMA(c, p).
// Warm-up max(p - 1, p/2 + 1).
Series dpo(std::span<const double> closes, std::uint64_t period);
// Elder ray: bull power h - EMA(c, p) and bear power l - EMA(c, p).
// Warm-up p - 1.
Lines elder_ray(std::span<const double> highs, std::span<const double> lows, std::span<const double> closes,
                std::uint64_t period);
// SMA 5 - SMA 34 of the median price (h + l) / 2. Warm-up 33.
Series awesome_oscillator(std::span<const double> highs, std::span<const double> lows);
// Awesome oscillator minus its SMA 5. Warm-up 37.
Series accelerator_oscillator(std::span<const double> highs, std::span<const double> lows);
// (c - o) / (h - l), 0 for a bar without range. No warm-up.
Series balance_of_power(std::span<const double> opens, std::span<const double> highs,
                        std::span<const double> lows, std::span<const double> closes);

}  // namespace mirovak::indicators
