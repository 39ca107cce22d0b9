/*
 * Trend-strength measures built from bar-to-bar moves and rolling windows. ADX runs Wilder
 * smoothing over directional moves and true ranges in one loop, seeding its sums before the first
 * output bar. Aroon and its oscillator track the index of the window's extremes. Vortex,
 * choppiness and qstick feed rolling-sum stages. Moves and true ranges need a previous bar, so
 * those sums start at bar 1.
 */
#include "mirovak/indicators/trend_strength.hpp"

#include <cmath>
#include <limits>

#include "mirovak/indicators/ratio.hpp"
#include "mirovak/indicators/window/in_place.hpp"
#include "mirovak/indicators/window/rolling_extreme.hpp"
#include "mirovak/indicators/window/rolling_sum.hpp"
#include "mirovak/indicators/window/true_range.hpp"
#include "mirovak/indicators/window/weighted_window.hpp"

namespace mirovak::indicators {

namespace {

// Holds one bar's upward and downward moves; at most one of them is nonzero.
struct DirectionalMove {
    double plus = 0.0;
    double minus = 0.0;
};

// Requires i ≥ 1. For example, highs 10 to 12 (up 2) and lows 9 to 8.5 (down 0.5) give plus 2,
// minus 0; equal up and down moves give both 0.
DirectionalMove directional_move(std::span<const double> highs, std::span<const double> lows, std::size_t i) {
    const double up = highs[i] - highs[i - 1];
    const double down = lows[i - 1] - lows[i];
    DirectionalMove move;
    if (up > 0.0 && up > down) move.plus = up;
    if (down > 0.0 && down > up) move.minus = down;
    // A NaN in either move makes both NaN, so the gap spreads through the Wilder sums.
    if (std::isnan(up) || std::isnan(down)) move.plus = move.minus = missing_value;
    return move;
}

// Aroon's window spans period + 1 bars; a period that leaves no such window
// gives no value.
std::size_t aroon_window(std::uint64_t period) {
    // The maximum period is excluded because period + 1 would wrap to 0.
    return period == 0 || period == std::numeric_limits<std::uint64_t>::max() ? 0 : period + 1;
}

}  // namespace

DirectionalSeries adx(std::span<const double> highs, std::span<const double> lows, std::span<const double> closes,
                      std::uint64_t period) {
    const std::size_t size = closes.size();
    DirectionalSeries result{missing_series(size), missing_series(size), missing_series(size)};
    // ADX needs more than `period` bars; otherwise all three series stay NaN.
    if (period == 0 || size <= period) return result;
    const double divisor = static_cast<double>(period);
    double plus_sum = 0.0;
    double minus_sum = 0.0;
    double range_sum = 0.0;
    // The sums are seeded with the moves of bars 1 to p - 1. The first loop step scales that seed
    // and adds bar p's move.
    for (std::size_t i = 1; i < period; ++i) {
        const DirectionalMove move = directional_move(highs, lows, i);
        plus_sum += move.plus;
        minus_sum += move.minus;
        range_sum += window::true_range_at(highs, lows, closes, i);
    }
    double dx_sum = 0.0;
    double average = 0.0;
    // DX values from bar p to bar 2p - 1 give p values for the first average; with p 14, DI starts
    // at 14 and ADX at 27.
    const std::size_t first_adx = 2 * period - 1;
    // Wilder's sum s - s / p + x as s * (1 - 1 / p) + x: a multiplication
    // instead of a division in the chain from bar to bar.
    const double keep = 1.0 - 1.0 / divisor;
    const double inverse = 1.0 / divisor;
    for (std::size_t i = period; i < size; ++i) {
        const DirectionalMove move = directional_move(highs, lows, i);
        plus_sum = plus_sum * keep + move.plus;
        minus_sum = minus_sum * keep + move.minus;
        range_sum = range_sum * keep + window::true_range_at(highs, lows, closes, i);
        // A zero range sum makes `ratio` return NaN, so both DI values are NaN on such bars.
        const double plus = 100.0 * ratio(plus_sum, range_sum);
        const double minus = 100.0 * ratio(minus_sum, range_sum);
        result.plus_di[i] = plus;
        result.minus_di[i] = minus;
        // No movement either way (or no range at all) is no trend: DX 0.
        const bool still = range_sum == 0.0 || plus + minus == 0.0;
        // The `still` test catches the zero range before the NaN DI values could reach DX, so DX
        // is 0 there.
        const double dx = still ? 0.0 : 100.0 * (std::abs(plus - minus) / (plus + minus));
        if (i < first_adx) {
            dx_sum += dx;
        } else if (i == first_adx) {
            // The first ADX is the plain mean of the first p DX values.
            average = (dx_sum + dx) / divisor;
            result.adx[i] = average;
        } else {
            // Later values use Wilder smoothing, written as a multiplication like the sums above.
            average = average * keep + dx * inverse;
            result.adx[i] = average;
        }
    }
    return result;
}

AroonSeries aroon(std::span<const double> highs, std::span<const double> lows, std::uint64_t period) {
    const std::size_t size = highs.size();
    AroonSeries result{missing_series(size), missing_series(size)};
    const std::size_t span = aroon_window(period);
    window::MaxIndexStage highest(highs, span);
    window::MinIndexStage lowest(lows, span);
    // Up is 100 (p - bars since the highest high) / p; with p 25 and the high 5 bars back, this
    // gives 4 × 20 = 80.
    const double factor = 100.0 / static_cast<double>(period);
    const double length = static_cast<double>(period);
    for (std::size_t i = 0; i < size; ++i) {
        const std::size_t high = highest.push(i);
        const std::size_t low = lowest.push(i);
        // Here i - high is the number of bars since the window's highest high.
        if (high != window::no_index) result.up[i] = factor * (length - static_cast<double>(i - high));
        if (low != window::no_index) result.down[i] = factor * (length - static_cast<double>(i - low));
    }
    return result;
}

Series aroon_oscillator(std::span<const double> highs, std::span<const double> lows, std::uint64_t period) {
    const std::size_t span = aroon_window(period);
    window::MaxIndexStage highest(highs, span);
    window::MinIndexStage lowest(lows, span);
    const double factor = 100.0 / static_cast<double>(period);
    Series result = missing_series(highs.size());
    for (std::size_t i = 0; i < result.size(); ++i) {
        const std::size_t high = highest.push(i);
        const std::size_t low = lowest.push(i);
        if (high == window::no_index || low == window::no_index) continue;
        // Up minus down is factor ((p - (i - h)) - (p - (i - l))), which reduces to factor (h -
        // l).
        result[i] = factor * (static_cast<double>(high) - static_cast<double>(low));
    }
    return result;
}

VortexSeries vortex(std::span<const double> highs, std::span<const double> lows, std::span<const double> closes,
                    std::uint64_t period) {
    const std::size_t size = closes.size();
    VortexSeries result{missing_series(size), missing_series(size)};
    // Moves and true ranges start at bar 1.
    const std::size_t moves = size > 0 ? size - 1 : 0;
    window::RollingSumStage plus(period, moves);
    window::RollingSumStage minus(period, moves);
    window::RollingSumStage ranges(period, moves);
    for (std::size_t i = 1; i < size; ++i) {
        const double range = ranges.push(window::true_range_at(highs, lows, closes, i));
        // VM+ is |h_i - l_(i-1)| and VM- is |l_i - h_(i-1)|, each summed over the window and
        // divided by the summed true range, or NaN when that sum is 0.
        result.plus[i] = ratio(plus.push(std::abs(highs[i] - lows[i - 1])), range);
        result.minus[i] = ratio(minus.push(std::abs(lows[i] - highs[i - 1])), range);
    }
    return result;
}

Series choppiness(std::span<const double> highs, std::span<const double> lows, std::span<const double> closes,
                  std::uint64_t period) {
    // ln(1) is 0, so periods 0 and 1 would divide by zero; they return all missing.
    if (period < 2) return missing_series(closes.size());
    const std::size_t size = closes.size();
    Series result = missing_series(size);
    // The result temporarily holds each window's high-low range, which the loop below reads as its
    // denominator and then overwrites.
    window::for_each_window_range(highs, lows, period,
                                  [&](std::size_t i, double highest, double lowest) { result[i] = highest - lowest; });
    // 100 log10(r) / log10(p) as 100 ln(r) / ln(p): the natural logarithm is
    // the faster library function, and the quotient is the same to rounding.
    const double scale = 100.0 / std::log(static_cast<double>(period));
    // True ranges start at bar 1.
    window::RollingSumStage ranges(period, size > 0 ? size - 1 : 0);
    // Bar 0 has no true range, so it gets no value.
    if (size > 0) result[0] = missing_value;
    for (std::size_t i = 1; i < size; ++i) {
        const double range = ranges.push(window::true_range_at(highs, lows, closes, i));
        // For example, with p 14, a true-range sum of 30 and a window range of 10, the value is
        // 100 ln 3 / ln 14 ≈ 41.6. A zero or NaN ratio yields an infinity or NaN, which the next
        // line turns into missing.
        const double value = scale * std::log(ratio(range, result[i]));
        result[i] = std::isfinite(value) ? value : missing_value;
    }
    return result;
}

Series qstick(std::span<const double> opens, std::span<const double> closes, std::uint64_t period) {
    Series result = missing_series(closes.size());
    window::RollingSumStage sum(period, closes.size());
    const double divisor = static_cast<double>(period);
    // The rolling sum of close − open divided by the period is the window's mean candle body.
    for (std::size_t i = 0; i < closes.size(); ++i) result[i] = sum.push(closes[i] - opens[i]) / divisor;
    return result;
}

Series linear_regression_slope(std::span<const double> closes, std::uint64_t period) {
    return window::regression_slopes(closes, period);
}

}  // namespace mirovak::indicators
