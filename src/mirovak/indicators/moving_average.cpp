/*
 * Implements the moving averages declared in the header, mostly by delegating to the window
 * helpers or by chaining streaming stages. The streaming functions push every input through their
 * stages in bar order and combine the stage outputs per bar, so a later stage receives the earlier
 * stage's current value. KAMA and McGinley instead carry their own running average in a loop.
 */
#include "mirovak/indicators/moving_average.hpp"

#include <algorithm>
#include <cmath>

#include "mirovak/indicators/window/ordered_windows.hpp"
#include "mirovak/indicators/window/rolling_sum.hpp"
#include "mirovak/indicators/window/shift.hpp"
#include "mirovak/indicators/window/smoothing.hpp"
#include "mirovak/indicators/window/weighted_window.hpp"

namespace mirovak::indicators {

using window::combine;

Series sma(std::span<const double> values, std::uint64_t period) {
    return window::ordered_window_means(values, period);
}

Series calculate_ema(std::span<const double> values, std::uint64_t period) {
    return window::ema_from(values, period, 0);
}

Series wma(std::span<const double> closes, std::uint64_t period) { return window::wma(closes, period); }

Series dema(std::span<const double> closes, std::uint64_t period) {
    // The second stage smooths the first stage's output, not the closes, so their warm-ups add up.
    window::EmaStage first(period), second(period);
    Series result = new_series(closes.size());
    for (std::size_t i = 0; i < closes.size(); ++i) {
        const double e1 = first.push(closes[i]);
        result[i] = 2.0 * e1 - second.push(e1);
    }
    return result;
}

Series tema(std::span<const double> closes, std::uint64_t period) {
    window::EmaStage first(period), second(period), third(period);
    Series result = new_series(closes.size());
    for (std::size_t i = 0; i < closes.size(); ++i) {
        const double e1 = first.push(closes[i]);
        const double e2 = second.push(e1);
        result[i] = 3.0 * e1 - 3.0 * e2 + third.push(e2);
    }
    return result;
}

Series trima(std::span<const double> closes, std::uint64_t period) {
    // Example: period 5 gives inner and outer 3 and divisor 9, while period 6 gives inner 3, outer
    // 4 and divisor 12; in both cases inner + outer - 1 equals the period.
    const std::uint64_t inner = period % 2 == 1 ? (period + 1) / 2 : period / 2;
    const std::uint64_t outer = period % 2 == 1 ? inner : inner + 1;
    // Sums of sums, divided once; both carried however short.
    window::RollingSumStage first(inner, closes.size(), true), second(outer, closes.size(), true);
    const double divisor = static_cast<double>(inner) * static_cast<double>(outer);
    Series result = new_series(closes.size());
    for (std::size_t i = 0; i < closes.size(); ++i) result[i] = second.push(first.push(closes[i])) / divisor;
    return result;
}

Series zlema(std::span<const double> closes, std::uint64_t period) {
    if (period == 0) return missing_series(closes.size());
    // Clamping the lag to the size keeps the cast to ptrdiff_t in range for huge periods; period 5
    // gives lag 2.
    const auto lag = static_cast<std::ptrdiff_t>(std::min<std::uint64_t>((period - 1) / 2, closes.size()));
    const Series lagged = window::shift(closes, lag);
    return window::ema(combine(closes, lagged, [](double c, double old) { return 2.0 * c - old; }), period);
}

Series hma(std::span<const double> closes, std::uint64_t period) {
    if (period == 0 || period > closes.size()) return missing_series(closes.size());
    // floor(sqrt(period)), the checks written as divisions so that no square overflows.
    auto root = static_cast<std::uint64_t>(std::sqrt(static_cast<double>(period)));
    while (root > 1 && root > period / root) --root;
    while (root + 1 <= period / (root + 1)) ++root;
    // The max keeps the half window at 1 when the period is 1.
    const Series half = window::wma(closes, std::max<std::uint64_t>(period / 2, 1));
    const Series full = window::wma(closes, period);
    // Example: period 10 gives root 3 (3 ≤ 10/3 but 4 > 10/4), so the last WMA averages 3 values
    // of 2 WMA5 - WMA10.
    return window::wma(combine(half, full, [](double h, double f) { return 2.0 * h - f; }), root);
}

Series kama(std::span<const double> closes, std::uint64_t period) {
    const std::size_t size = closes.size();
    Series result = missing_series(size);
    if (period == 0 || size <= period) return result;
    window::RollingSumStage volatility(period, size);
    // The slow constant is 2/(30+1) and the fast one 2/(2+1); span is their difference.
    const double slowest = 2.0 / 31.0;
    const double span = 2.0 / 3.0 - slowest;
    // Primes the window with the period - 1 changes before bar period, so at bar period the path
    // sums exactly period changes.
    for (std::size_t i = 1; i < period; ++i) volatility.push(std::abs(closes[i] - closes[i - 1]));
    double average = closes[period - 1];
    for (std::size_t i = period; i < size; ++i) {
        const double path = volatility.push(std::abs(closes[i] - closes[i - 1]));
        const double direction = std::abs(closes[i] - closes[i - period]);
        // Efficiency ratio; a flat window moves at the fastest rate, as the
        // ratio's limit for a straight line.
        const double efficiency = path <= direction ? 1.0 : direction / path;
        double constant = efficiency * span + slowest;
        // Squaring the scaled constant: efficiency 1 gives (2/3)² = 4/9, and efficiency 0 gives
        // (2/31)².
        constant *= constant;
        average = (closes[i] - average) * constant + average;
        result[i] = average;
    }
    return result;
}

Series mcginley(std::span<const double> closes, std::uint64_t period) {
    Series result = missing_series(closes.size());
    if (period == 0 || closes.empty()) return result;
    const double length = static_cast<double>(period);
    double average = closes[0];
    result[0] = average;
    for (std::size_t i = 1; i < closes.size(); ++i) {
        const double close = closes[i];
        const double ratio = close / average;
        const double step = (close - average) / (length * (ratio * ratio * ratio * ratio));
        // Example: a zero close against average 5 gives ratio 0 and step -5/0, which is not
        // finite, so the average restarts at 0.
        average = std::isfinite(step) ? average + step : close;
        result[i] = average;
    }
    return result;
}

Series linear_regression(std::span<const double> closes, std::uint64_t period) {
    return window::regression_values(closes, period);
}

}  // namespace mirovak::indicators
