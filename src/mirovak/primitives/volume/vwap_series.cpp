/*
 * Computes an anchored VWAP series. From the anchor bar forward, it accumulates volume,
 * volume-weighted price offsets and weighted squared offsets. Once the first usable bar has set
 * the origin, it emits a running average and deviation for each bar.
 */
#include "mirovak/primitives/volume/vwap_series.hpp"

#include <cmath>
#include <optional>

namespace mirovak {

std::vector<VwapPoint> anchored_vwap_series(std::span<const Bar> bars, std::size_t first) {
    std::vector<VwapPoint> series;
    // An anchor at or past the end gives an empty series.
    if (first >= bars.size()) return series;
    series.reserve(bars.size() - first);
    // Sums of price offsets from the first traded price keep the variance
    // accurate when the deviation is small against the price.
    std::optional<double> origin;
    double volume = 0.0;
    double weighted = 0.0;
    double weighted_squares = 0.0;
    for (std::size_t i = first; i < bars.size(); ++i) {
        const Bar& bar = bars[i];
        const double typical = (bar.high + bar.low + bar.close) / 3.0;
        if (std::isfinite(typical) && std::isfinite(bar.volume) && bar.volume > 0.0) {
            if (!origin) origin = typical;
            const double offset = typical - *origin;
            volume += bar.volume;
            weighted += bar.volume * offset;
            weighted_squares += bar.volume * offset * offset;
        }
        if (!origin) continue;
        const double mean = weighted / volume;
        // Variance is the weighted mean of squares minus the squared mean; rounding can make it
        // slightly negative, hence the clamp below.
        const double variance = weighted_squares / volume - mean * mean;
        // For typical prices 100 and 102 with volumes 1 and 3, the offsets are 0 and 2, the mean
        // is 6/4 = 1.5, the average is 101.5, and the deviation is sqrt(12/4 − 2.25) ≈ 0.87.
        series.push_back({i, *origin + mean, std::sqrt(std::fmax(variance, 0.0))});
    }
    return series;
}

}  // namespace mirovak
