/*
 * Builds volatility series from price spans, each as long as the closes and NaN where no value can
 * be formed. The average true range reads true ranges bar by bar and smooths them in one loop.
 * Standard deviation, historical volatility and the ulcer index start from a rolling variance, a
 * rolling maximum or a rolling mean, then rewrite that intermediate in its own buffer with
 * transformed or combined_with. The mass index chains two 9-bar EMAs of the bar range into a
 * 25-bar rolling sum.
 */
#include "mirovak/indicators/volatility.hpp"

#include <cmath>

#include "mirovak/indicators/ratio.hpp"
#include "mirovak/indicators/window/in_place.hpp"
#include "mirovak/indicators/window/rolling_extreme.hpp"
#include "mirovak/indicators/window/rolling_sum.hpp"
#include "mirovak/indicators/window/rolling_variance.hpp"
#include "mirovak/indicators/window/shift.hpp"
#include "mirovak/indicators/window/smoothing.hpp"
#include "mirovak/indicators/window/true_range.hpp"

namespace mirovak::indicators {

Series atr(std::span<const double> highs, std::span<const double> lows, std::span<const double> closes,
           std::uint64_t period) {
    // Wilder's smoothing of the true range in one pass, without a series of
    // true ranges, and multiplying by (p - 1) / p and 1 / p rather than
    // dividing: a division in the chain from bar to bar would cost several
    // times the rest of the loop.
    const std::size_t size = closes.size();
    Series result = missing_series(size);
    auto range = [&](std::size_t i) { return window::true_range_at(highs, lows, closes, i); };
    // Bar 0 is never read, so the seed begins at the first bar from 1 on whose true range is not
    // NaN.
    std::size_t start = 1;
    while (start < size && std::isnan(range(start))) ++start;
    // Too few bars for a seed leaves every entry NaN: with 10 bars, start 1 and period 14, only 9
    // bars remain.
    if (period == 0 || start >= size || size - start < period) return result;
    double sum = -0.0;
    for (std::size_t i = start; i < start + period; ++i) sum += range(i);
    const double divisor = static_cast<double>(period);
    double average = sum / divisor;
    // With start 1 and period 3, the mean of bars 1..3 lands at index 3.
    result[start + period - 1] = average;
    const double keep = static_cast<double>(period - 1) / divisor;
    const double share = 1.0 / divisor;
    for (std::size_t i = start + period; i < size; ++i) {
        average = average * keep + range(i) * share;
        result[i] = average;
    }
    return result;
}

Series stddev(std::span<const double> closes, std::uint64_t period) {
    return window::transformed(window::rolling_variance(closes, period),
                               [](double variance) { return std::sqrt(variance); });
}

Series historical_volatility(std::span<const double> closes, std::uint64_t period) {
    // Period 1 would make period - 1 zero in the sample factor below.
    if (period < 2) return missing_series(closes.size());
    Series returns = missing_series(closes.size());
    // Entry 0 stays NaN, so the first full window of returns covers bars 1..period.
    for (std::size_t i = 1; i < closes.size(); ++i) returns[i] = std::log(closes[i] / closes[i - 1]);
    // Turns the population variance into the sample variance: period 20 multiplies it by 20 / 19.
    const double sample = static_cast<double>(period) / static_cast<double>(period - 1);
    const double scale = 100.0 * std::sqrt(252.0);
    return window::transformed(window::rolling_variance(returns, period),
                               [&](double variance) { return scale * std::sqrt(variance * sample); });
}

Series ulcer_index(std::span<const double> closes, std::uint64_t period) {
    auto squared_drawdown = [](double high, double close) {
        const double drawdown = ratio(100.0 * (close - high), high);
        return drawdown * drawdown;
    };
    // The rolling maximum is NaN before index period - 1, so the mean of a full window of
    // drawdowns first appears at 2 * period - 2.
    const Series squared = window::combined_with(window::rolling_max(closes, period), closes, squared_drawdown);
    return window::transformed(window::rolling_mean(squared, period), [](double mean) { return std::sqrt(mean); });
}

Series mass_index(std::span<const double> highs, std::span<const double> lows) {
    const Series single =
        window::ema(window::combine(highs, lows, [](double high, double low) { return high - low; }), 9);
    // Each bar adds the single EMA divided by the double EMA, and the sum runs over 25 of these
    // ratios.
    return window::rolling_sum(window::combined_with(window::ema(single, 9), single,
                                                     [](double twice, double once) { return ratio(once, twice); }),
                               25);
}

}  // namespace mirovak::indicators
