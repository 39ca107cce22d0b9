/*
 * Trend overlays, each computed in one forward pass that carries its state between bars.
 * Supertrend takes its bands from `atr` and skips bars without an ATR value. Parabolic SAR and
 * ZigZag keep a running extreme and reverse on crossing. Ichimoku builds its lines from a rolling
 * high/low midpoint, then delays or advances them by a fixed displacement. Unwritten entries stay
 * NaN because every result starts as a missing series.
 */
#include "mirovak/indicators/trend_overlays.hpp"

#include <algorithm>
#include <cmath>

#include "mirovak/indicators/volatility.hpp"
#include "mirovak/indicators/window/in_place.hpp"
#include "mirovak/indicators/window/rolling_extreme.hpp"
#include "mirovak/indicators/window/shift.hpp"

namespace mirovak::indicators {

namespace {

// This displacement is used both to push the senkou lines forward and to pull the chikou line
// back.
constexpr std::size_t ichimoku_displacement = 26;

Series midpoint(std::span<const double> highs, std::span<const double> lows, std::size_t period) {
    // Entries the window callback never reaches stay NaN.
    Series result = missing_series(highs.size());
    window::for_each_window_range(highs, lows, period,
                                  [&](std::size_t i, double highest, double lowest) { result[i] = (highest + lowest) / 2.0; });
    return result;
}

}  // namespace

SupertrendSeries supertrend(std::span<const double> highs, std::span<const double> lows,
                            std::span<const double> closes, std::uint64_t period, double multiplier) {
    const std::size_t size = closes.size();
    SupertrendSeries result{missing_series(size), missing_series(size)};
    const Series ranges = atr(highs, lows, closes, period);
    bool started = false;
    double upper = 0.0;
    double lower = 0.0;
    double direction = 1.0;
    for (std::size_t i = 0; i < size; ++i) {
        // Bars without an ATR value keep NaN in both outputs and do not touch the band state.
        if (std::isnan(ranges[i])) continue;
        const double middle = (highs[i] + lows[i]) / 2.0;
        const double basic_upper = middle + multiplier * ranges[i];
        const double basic_lower = middle - multiplier * ranges[i];
        // The first ATR bar seeds both bands and keeps the initial upward direction.
        if (!started) {
            upper = basic_upper;
            lower = basic_lower;
            started = true;
        } else {
            // This branch runs only after a seeded bar, so i is at least 1 here.
            const double previous_close = closes[i - 1];
            // For example, with upper 105 and basic upper 107, a previous close of 104 keeps 105,
            // while a previous close of 106 moves the band to 107.
            if (basic_upper < upper || previous_close > upper) upper = basic_upper;
            if (basic_lower > lower || previous_close < lower) lower = basic_lower;
            if (direction > 0.0 && closes[i] < lower) {
                direction = -1.0;
            } else if (direction < 0.0 && closes[i] > upper) {
                direction = 1.0;
            }
        }
        // An uptrend shows the lower band as its stop, a downtrend the upper band.
        result.line[i] = direction > 0.0 ? lower : upper;
        result.direction[i] = direction;
    }
    return result;
}

Series psar(std::span<const double> highs, std::span<const double> lows) {
    constexpr double step = 0.02;
    constexpr double maximum = 0.2;
    const std::size_t size = highs.size();
    Series result = missing_series(size);
    // Fewer than two bars give no value, because the starting direction needs the second bar.
    if (size < 2) return result;

    const double fall = lows[0] - lows[1];
    // For example, lows 10 to 9 (fall 1) and highs 12 to 12.5 (rise 0.5) start short.
    bool rising = !(fall > 0.0 && fall > highs[1] - highs[0]);
    // The stop starts at the first bar's opposite extreme, and the leg's extreme at the second
    // bar.
    double sar = rising ? lows[0] : highs[0];
    double extreme = rising ? highs[1] : lows[1];
    double factor = step;
    double high = highs[1];
    double low = lows[1];
    // The loop starts at 1, so entry 0 stays NaN.
    for (std::size_t i = 1; i < size; ++i) {
        // The previous bar's high and low are kept so the next stop can be clamped against the
        // last two bars.
        const double previous_high = high;
        const double previous_low = low;
        high = highs[i];
        low = lows[i];
        if (rising) {
            if (low <= sar) {
                // Reversal: the stop jumps to the extreme of the finished leg.
                rising = false;
                sar = std::max({extreme, previous_high, high});
                result[i] = sar;
                factor = step;
                extreme = low;
                // After a reversal, the next stop is also kept no lower than the last two highs.
                sar = std::max({sar + factor * (extreme - sar), previous_high, high});
            } else {
                result[i] = sar;
                if (high > extreme) {
                    extreme = high;
                    // The factor grows by 0.02 per new extreme; after nine new extremes it reaches
                    // the 0.2 cap.
                    factor = std::min(factor + step, maximum);
                }
                // A rising stop may never sit above either of the last two lows.
                sar = std::min({sar + factor * (extreme - sar), previous_low, low});
            }
        } else {
            if (high >= sar) {
                rising = true;
                sar = std::min({extreme, previous_low, low});
                result[i] = sar;
                factor = step;
                extreme = high;
                sar = std::min({sar + factor * (extreme - sar), previous_low, low});
            } else {
                result[i] = sar;
                if (low < extreme) {
                    extreme = low;
                    factor = std::min(factor + step, maximum);
                }
                sar = std::max({sar + factor * (extreme - sar), previous_high, high});
            }
        }
    }
    return result;
}

Series zigzag(std::span<const double> closes, double deviation) {
    const std::size_t size = closes.size();
    Series result = missing_series(size);
    // The negated comparison also rejects a NaN deviation.
    if (!(deviation >= 0.0)) return result;
    std::size_t first = 0;
    while (first < size && !std::isfinite(closes[first])) ++first;
    if (first == size) return result;

    // The percentage becomes a fraction: 5 gives 0.05, so from an extreme of 100 a reversal needs
    // a close of at least 105 or at most 95.
    const double d = deviation / 100.0;
    result[first] = closes[first];
    int leg = 0;  // +1 rising, -1 falling, 0 not yet moved far enough
    double extreme = closes[first];
    std::size_t extreme_index = first;
    for (std::size_t i = first + 1; i < size; ++i) {
        const double close = closes[i];
        if (!std::isfinite(close)) continue;
        // A reversal needs a real move back, so equal closes never make pivots.
        const bool rises_enough = close >= extreme * (1.0 + d) && close > extreme;
        const bool falls_enough = close <= extreme * (1.0 - d) && close < extreme;
        if (leg == 0) {
            if (rises_enough || falls_enough) {
                leg = rises_enough ? 1 : -1;
                extreme = close;
                extreme_index = i;
            }
        } else if (leg > 0 ? close > extreme : close < extreme) {
            extreme = close;
            extreme_index = i;
        } else if (leg > 0 ? falls_enough : rises_enough) {
            // On a reversal the finished leg's extreme is written as a pivot, and the reversing
            // close starts the new leg.
            result[extreme_index] = extreme;
            leg = -leg;
            extreme = close;
            extreme_index = i;
        }
    }
    // The unfinished last leg's extreme is written, unless no leg ever started.
    if (leg != 0) result[extreme_index] = extreme;
    return result;
}

IchimokuSeries ichimoku(std::span<const double> highs, std::span<const double> lows,
                        std::span<const double> closes) {
    // Senkou A starts all missing and is filled below; senkou B is the 52-bar midpoint delayed;
    // chikou uses a negative shift, taking the close 26 bars later.
    IchimokuSeries lines{midpoint(highs, lows, 9), midpoint(highs, lows, 26), missing_series(closes.size()),
                         window::delayed(midpoint(highs, lows, 52), ichimoku_displacement),
                         window::shift(closes, -static_cast<std::ptrdiff_t>(ichimoku_displacement))};
    // Entries before the displacement stay NaN, and NaN tenkan or kijun values at the source carry
    // over.
    for (std::size_t i = ichimoku_displacement; i < closes.size(); ++i) {
        const std::size_t source = i - ichimoku_displacement;
        lines.senkou_a[i] = (lines.tenkan[source] + lines.kijun[source]) / 2.0;
    }
    return lines;
}

}  // namespace mirovak::indicators
