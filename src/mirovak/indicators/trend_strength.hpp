#pragma once
// Trend strength: directional movement, Aroon, vortex, choppiness, Qstick and
// the slope of the regression line.

#include <cstdint>
#include <span>
#include <utility>

#include "mirovak/indicators/series.hpp"

namespace mirovak::indicators {

struct DirectionalSeries {
    Series adx;
    Series plus_di;
    Series minus_di;
};

inline Lines to_lines(DirectionalSeries lines) {
    return {std::move(lines.adx), std::move(lines.plus_di), std::move(lines.minus_di)};
}

// Wilder's directional movement system. +DM = h - h[-1] when that exceeds
// both 0 and l[-1] - l (else 0), -DM mirrored; their Wilder sums and the true
// range's are seeded with the plain sums of bars 1..period-1, so ±DI =
// 100 * DM sum / TR sum starts at `period`. DX = 100 * |+DI - -DI| / (+DI +
// -DI), taken as 0 where there is no directional movement at all; ADX is
// the mean of the first `period` DX values at 2 * period - 1, then Wilder's
// smoothing of DX. ±DI are NaN where the true-range sum is 0.
DirectionalSeries adx(std::span<const double> highs, std::span<const double> lows, std::span<const double> closes,
                      std::uint64_t period);

struct AroonSeries {
    Series up;
    Series down;
};

inline Lines to_lines(AroonSeries lines) { return {std::move(lines.up), std::move(lines.down)}; }

// 100 * (period - bars since the highest high) / period over the last
// period + 1 bars (the most recent of equal highs); Down likewise with the
// lowest low. First value at `period`.
AroonSeries aroon(std::span<const double> highs, std::span<const double> lows, std::uint64_t period);

// Aroon Up - Aroon Down.
Series aroon_oscillator(std::span<const double> highs, std::span<const double> lows, std::uint64_t period);

struct VortexSeries {
    Series plus;
    Series minus;
};

inline Lines to_lines(VortexSeries lines) { return {std::move(lines.plus), std::move(lines.minus)}; }

// VI+ = Σ|h - l[-1]| / Σ TR and VI- = Σ|l - h[-1]| / Σ TR over `period`
// bars; first value at `period`.
VortexSeries vortex(std::span<const double> highs, std::span<const double> lows, std::span<const double> closes,
                    std::uint64_t period);

// 100 * log10(Σ TR / (highest high - lowest low)) / log10(period) over
// `period` bars; first value at `period`. NaN for period 1 and flat windows.
Series choppiness(std::span<const double> highs, std::span<const double> lows, std::span<const double> closes,
                  std::uint64_t period);

// Simple moving average of close - open; first value at period - 1.
Series qstick(std::span<const double> opens, std::span<const double> closes, std::uint64_t period);

// Slope per bar of the least-squares line through the last `period` closes;
// first value at period - 1 (0 for period 1).
Series linear_regression_slope(std::span<const double> closes, std::uint64_t period);

}  // namespace mirovak::indicators
