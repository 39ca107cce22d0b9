/*
 * Builds the bands and channels drawn over the price from rolling windows, smoothing and ATR. Each
 * function computes either a middle line and a width, or a pair of extremes. The private helper
 * `around` turns a middle and a width into a middle, upper and lower band. The functions share no
 * state; each call reads only its spans and parameters.
 */
#include "mirovak/indicators/channels.hpp"

#include <cmath>

#include "mirovak/indicators/volatility.hpp"
#include "mirovak/indicators/window/in_place.hpp"
#include "mirovak/indicators/window/rolling_extreme.hpp"
#include "mirovak/indicators/window/rolling_sum.hpp"
#include "mirovak/indicators/window/rolling_variance.hpp"
#include "mirovak/indicators/window/shift.hpp"
#include "mirovak/indicators/window/smoothing.hpp"

namespace mirovak::indicators {

namespace {

// middle ± factor * width, entry by entry.
BandSeries around(Series middle, Series width, double factor) {
    // The lower band is built first because `width` is moved into the upper-band call below.
    // `middle` is still read there before it is moved into the result.
    Series lower = window::combine(middle, width, [factor](double m, double w) { return m - factor * w; });
    Series upper =
        window::combined_with(std::move(width), middle, [factor](double w, double m) { return m + factor * w; });
    return {std::move(middle), std::move(upper), std::move(lower)};
}

}  // namespace

BandSeries bollinger_filled(std::span<const double> closes, std::uint64_t period) {
    // The band half-width is 2 times the square root of each window's variance, so a variance of 4
    // around a mean of 100 gives bands at 96 and 104.
    window::WindowMoments moments = window::rolling_moments(closes, period);
    Series deviation =
        window::transformed(std::move(moments.variance), [](double variance) { return std::sqrt(variance); });
    return around(std::move(moments.mean), std::move(deviation), 2.0);
}

BandSeries keltner(std::span<const double> highs, std::span<const double> lows, std::span<const double> closes,
                   std::uint64_t period) {
    // The EMA and the ATR share one period, so the offset from the middle is twice the average
    // true range.
    return around(window::ema(closes, period), atr(highs, lows, closes, period), 2.0);
}

ChannelSeries donchian(std::span<const double> highs, std::span<const double> lows, std::uint64_t period) {
    // Highs feed only the upper line and lows only the lower one, so in one window the two
    // extremes can come from different bars.
    return {window::rolling_max(highs, period), window::rolling_min(lows, period)};
}

BandSeries envelopes(std::span<const double> closes, std::uint64_t period, double percent) {
    Series middle = window::rolling_mean(closes, period);
    // The percent is applied symmetrically, so 2.5 gives factors 1.025 and 0.975 and turns a
    // middle of 100 into bands of 102.5 and 97.5.
    const double up = 1.0 + percent / 100.0;
    const double down = 1.0 - percent / 100.0;
    Series upper = window::transform(middle, [up](double value) { return value * up; });
    Series lower = window::transform(middle, [down](double value) { return value * down; });
    return {std::move(middle), std::move(upper), std::move(lower)};
}

BandSeries atr_bands(std::span<const double> highs, std::span<const double> lows, std::span<const double> closes,
                     std::uint64_t period, double multiplier) {
    // Unlike Keltner, the middle is a simple mean and the offset factor is the caller's
    // multiplier, not 2.
    return around(window::rolling_mean(closes, period), atr(highs, lows, closes, period), multiplier);
}

ChannelSeries price_channel(std::span<const double> highs, std::span<const double> lows, std::uint64_t period) {
    // Shifting both extremes one bar later keeps the current bar out of its own channel, so a
    // close can break through a line.
    return {window::delayed(window::rolling_max(highs, period), 1),
            window::delayed(window::rolling_min(lows, period), 1)};
}

StopSeries chande_kroll_stop(std::span<const double> highs, std::span<const double> lows,
                             std::span<const double> closes) {
    constexpr std::uint64_t range_period = 10;
    constexpr double atr_multiplier = 1.0;
    constexpr std::size_t stop_period = 9;
    // One ATR series serves both stops: the long candidate subtracts it from the 10-bar high, and
    // the short candidate adds it to the 10-bar low.
    const Series width = atr(highs, lows, closes, range_period);
    const Series below = window::combined_with(window::rolling_max(highs, range_period), width,
                                               [](double high, double w) { return high - atr_multiplier * w; });
    const Series above = window::combined_with(window::rolling_min(lows, range_period), width,
                                               [](double low, double w) { return low + atr_multiplier * w; });
    // The second rolling pass keeps the highest long candidate and the lowest short candidate of
    // the last 9 bars.
    return {window::rolling_max(below, stop_period), window::rolling_min(above, stop_period)};
}

}  // namespace mirovak::indicators
