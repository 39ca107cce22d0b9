#include "mirovak/indicators/bands.hpp"

#include <cmath>

#include "mirovak/indicators/moving_average.hpp"

namespace mirovak::indicators {

BandSeries bollinger(std::span<const double> closes, std::uint64_t period, double multiplier) {
    const std::size_t size = closes.size();
    BandSeries result{missing_series(size), missing_series(size), missing_series(size)};
    if (period == 0 || size < period) return result;
    const double divisor = static_cast<double>(period);
    for (std::size_t end = period; end <= size; ++end) {
        const std::span<const double> window = closes.subspan(end - period, period);
        const double mean = detail::ordered_sum(window) / divisor;
        double squares = -0.0;
        for (double value : window) {
            const double deviation = value - mean;
            squares += deviation * deviation;
        }
        const double spread = std::sqrt(squares / divisor) * multiplier;
        result.middle[end - 1] = mean;
        result.upper[end - 1] = mean + spread;
        result.lower[end - 1] = mean - spread;
    }
    return result;
}

}  // namespace mirovak::indicators
