/*
 * Turns window means and population deviations into Bollinger bands, reusing the deviation buffer
 * as the upper band.
 */
#include "mirovak/indicators/bands.hpp"

#include "mirovak/indicators/window/ordered_windows.hpp"

namespace mirovak::indicators {

BandSeries bollinger(std::span<const double> closes, std::uint64_t period, double multiplier) {
    window::MeanAndDeviation windows = window::ordered_window_deviations(closes, period);
    // The upper band takes the deviations' place, entry by entry.
    Series upper = std::move(windows.deviation);
    Series lower = new_series(closes.size());
    const double* middle = windows.mean.data();
    for (std::size_t i = 0; i < closes.size(); ++i) {
        // The spread is read from upper[i] before that entry is overwritten; e.g. mean 10,
        // deviation 2 and multiplier 2 give lower 6 and upper 14.
        const double spread = upper[i] * multiplier;
        lower[i] = middle[i] - spread;
        upper[i] = middle[i] + spread;
    }
    return {std::move(windows.mean), std::move(upper), std::move(lower)};
}

}  // namespace mirovak::indicators
