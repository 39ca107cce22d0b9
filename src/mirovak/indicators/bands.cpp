#include "mirovak/indicators/bands.hpp"

#include "mirovak/indicators/window/ordered_windows.hpp"

namespace mirovak::indicators {

BandSeries bollinger(std::span<const double> closes, std::uint64_t period, double multiplier) {
    window::MeanAndDeviation windows = window::ordered_window_deviations(closes, period);
    BandSeries result{std::move(windows.mean), missing_series(closes.size()), missing_series(closes.size())};
    for (std::size_t i = 0; i < closes.size(); ++i) {
        const double spread = windows.deviation[i] * multiplier;
        result.upper[i] = result.middle[i] + spread;
        result.lower[i] = result.middle[i] - spread;
    }
    return result;
}

}  // namespace mirovak::indicators
