#pragma once
// Cumulative volume lines and the oscillators built on them.
//
// A cumulative line carries its total past a bar whose contribution cannot be
// formed (a NaN price or volume, a previous close of 0): that bar is NaN and
// the line goes on from the total before it, so one bad bar leaves a gap
// instead of ending the line.

#include <cstdint>
#include <span>

#include "mirovak/indicators/series.hpp"

namespace mirovak::indicators {

// On-balance volume: starts at the first volume, then adds the volume on a
// higher close and subtracts it on a lower one.
Series obv(std::span<const double> closes, std::span<const double> volumes);

// Accumulation/distribution: running total of CLV * volume, CLV =
// ((c - l) - (h - c)) / (h - l), 0 when the bar has no range.
Series ad_line(std::span<const double> highs, std::span<const double> lows, std::span<const double> closes,
               std::span<const double> volumes);

// Volume price trend: 0 at the first bar, then adds v * (c - c[-1]) / c[-1].
Series vpt(std::span<const double> closes, std::span<const double> volumes);

// Negative (positive) volume index: starts at 1000 and moves by the close's
// relative change on bars whose volume is lower (higher) than the previous
// bar's; unchanged otherwise.
Series nvi(std::span<const double> closes, std::span<const double> volumes);
Series pvi(std::span<const double> closes, std::span<const double> volumes);

// EMA3 - EMA10 of the accumulation/distribution line, both seeded with its
// first value; first value at 9. Bars missing from the line are skipped.
Series chaikin_oscillator(std::span<const double> highs, std::span<const double> lows,
                          std::span<const double> closes, std::span<const double> volumes);

// EMA(period) of (c - c[-1]) * v, seeded with the mean of its first `period`
// values; first value at `period`.
Series force_index(std::span<const double> closes, std::span<const double> volumes, std::uint64_t period);

}  // namespace mirovak::indicators
