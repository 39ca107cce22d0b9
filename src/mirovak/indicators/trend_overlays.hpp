#pragma once
// Trend-following overlays: Supertrend, parabolic SAR, ZigZag and Ichimoku.

#include <cstdint>
#include <span>
#include <utility>

#include "mirovak/indicators/series.hpp"

namespace mirovak::indicators {

struct SupertrendSeries {
    Series line;       // the active band
    Series direction;  // +1 while the lower band is active (uptrend), -1 otherwise
};

inline Lines to_lines(SupertrendSeries trend) { return {std::move(trend.line), std::move(trend.direction)}; }

// Bands (h + l) / 2 ± multiplier * ATR(period). The upper band follows a new
// value only when it falls or the previous close broke above it, the lower
// band only when it rises or the previous close broke below it. The trend
// starts up at the first ATR value and turns down on a close below the lower
// band, up on a close above the upper band. First value at `period`.
SupertrendSeries supertrend(std::span<const double> highs, std::span<const double> lows,
                            std::span<const double> closes, std::uint64_t period, double multiplier);

// Wilder's parabolic stop and reverse, acceleration 0.02 up to 0.2. The trend
// starts short when the second bar's low falls below the first's by more than
// its high rises, long otherwise; first value at 1.
Series psar(std::span<const double> highs, std::span<const double> lows);

// Pivots of the closes that reverse by at least `deviation` percent: the first
// close is a pivot, a leg starts when a close moves that far from it, and the
// extreme close of a leg becomes a pivot once a later close retreats that far
// from it. The extreme of the unfinished last leg is given too (it may move
// with later bars). NaN at every other bar; all NaN for a negative or NaN
// deviation.
Series zigzag(std::span<const double> closes, double deviation);

struct IchimokuSeries {
    Series tenkan;    // midpoint of the 9-bar range
    Series kijun;     // midpoint of the 26-bar range
    Series senkou_a;  // (tenkan + kijun) / 2, 26 bars later
    Series senkou_b;  // midpoint of the 52-bar range, 26 bars later
    Series chikou;    // the close 26 bars earlier (value at i = close[i + 26])
};

inline Lines to_lines(IchimokuSeries lines) {
    return {std::move(lines.tenkan), std::move(lines.kijun), std::move(lines.senkou_a), std::move(lines.senkou_b),
            std::move(lines.chikou)};
}

// Midpoint = (highest high + lowest low) / 2. Values shifted past the last bar
// are dropped. First values: tenkan 8, kijun 25, senkou A 51, senkou B 77;
// chikou has none in its last 26 entries.
IchimokuSeries ichimoku(std::span<const double> highs, std::span<const double> lows,
                        std::span<const double> closes);

}  // namespace mirovak::indicators
