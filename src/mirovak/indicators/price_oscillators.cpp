/*
 * Oscillators in price units computed from column spans, each returning one entry per input bar.
 * Most are built from window helpers (rolling means, EMAs, true ranges, shifts) combined bar by
 * bar. A few run their own per-bar loop. The awesome and accelerator oscillators share one helper
 * that feeds three rolling-sum stages in a single pass. Zero denominators go through `ratio` and
 * give NaN, except in balance of power, which writes 0.
 */
#include "mirovak/indicators/price_oscillators.hpp"

#include <algorithm>

#include "mirovak/indicators/ratio.hpp"
#include "mirovak/indicators/window/rolling_sum.hpp"
#include "mirovak/indicators/window/shift.hpp"
#include "mirovak/indicators/window/smoothing.hpp"
#include "mirovak/indicators/window/true_range.hpp"

namespace mirovak::indicators {

using window::combine;

namespace {

// SMA 5 - SMA 34 of the median price, less its own SMA 5 for the accelerator.
Series accelerator_and_awesome(std::span<const double> highs, std::span<const double> lows, bool accelerator) {
    const std::size_t size = highs.size();
    // The smooth stage is fed the awesome value itself, so its window runs behind the slow one;
    // this is why the header gives warm-up 33 for awesome and 37 (33 + 4) for accelerator.
    window::RollingSumStage fast(5, size), slow(34, size), smooth(5, size);
    Series result = new_series(size);
    for (std::size_t i = 0; i < size; ++i) {
        const double middle = (highs[i] + lows[i]) / 2.0;
        // Each rolling sum divided by its window length is that window's mean of the median price.
        const double awesome = fast.push(middle) / 5.0 - slow.push(middle) / 34.0;
        // The smooth stage is pushed only for the accelerator; for the awesome oscillator it is
        // never touched.
        result[i] = accelerator ? awesome - smooth.push(awesome) / 5.0 : awesome;
    }
    return result;
}

}  // namespace

Series pgo(std::span<const double> highs, std::span<const double> lows, std::span<const double> closes,
           std::uint64_t period) {
    const Series average = window::rolling_mean(closes, period);
    const Series range = window::ema(window::true_range(highs, lows, closes), period);
    Series result = new_series(closes.size());
    for (std::size_t i = 0; i < closes.size(); ++i) {
        // Where the EMA of true ranges is 0, as on flat bars, `ratio` gives NaN instead of an
        // infinity.
        result[i] = ratio(closes[i] - average[i], range[i]);
    }
    return result;
}

Series dpo(std::span<const double> closes, std::uint64_t period) {
    // Period 0 returns all missing before any window helper or the lag computation runs.
    if (period == 0) return missing_series(closes.size());
    // The lag is p/2 + 1, for example 11 for period 20, clamped to the bar count so that a huge
    // period still fits `std::ptrdiff_t`.
    const auto lag = static_cast<std::ptrdiff_t>(std::min<std::uint64_t>(period / 2 + 1, closes.size()));
    return combine(window::shift(closes, lag), window::rolling_mean(closes, period),
                   [](double earlier, double average) { return earlier - average; });
}

Lines elder_ray(std::span<const double> highs, std::span<const double> lows, std::span<const double> closes,
                std::uint64_t period) {
    const Series average = window::ema(closes, period);
    auto power = [](double price, double mean) { return price - mean; };
    // Bull power comes from the highs first and bear power from the lows second; this is the order
    // of the returned lines.
    return {combine(highs, average, power), combine(lows, average, power)};
}

Series awesome_oscillator(std::span<const double> highs, std::span<const double> lows) {
    return accelerator_and_awesome(highs, lows, false);
}

Series accelerator_oscillator(std::span<const double> highs, std::span<const double> lows) {
    return accelerator_and_awesome(highs, lows, true);
}

Series balance_of_power(std::span<const double> opens, std::span<const double> highs,
                        std::span<const double> lows, std::span<const double> closes) {
    Series result = new_series(closes.size());
    for (std::size_t i = 0; i < closes.size(); ++i) {
        const double range = highs[i] - lows[i];
        // For example o 10, c 11, h 12, l 9 gives 1 / 3; a zero range writes 0 rather than NaN,
        // unlike `ratio`.
        result[i] = range == 0.0 ? 0.0 : (closes[i] - opens[i]) / range;
    }
    return result;
}

}  // namespace mirovak::indicators
