#include "mirovak/indicators/moving_average.hpp"

namespace mirovak::indicators {

Series sma(std::span<const double> values, std::uint64_t period) {
    Series result = missing_series(values.size());
    // Written as `size < period` so that periods near 2^64 cannot overflow.
    if (period == 0 || values.size() < period) return result;
    const double divisor = static_cast<double>(period);
    for (std::size_t end = period; end <= values.size(); ++end) {
        result[end - 1] = detail::ordered_sum(values.subspan(end - period, period)) / divisor;
    }
    return result;
}

Series calculate_ema(std::span<const double> values, std::uint64_t period) {
    Series result = missing_series(values.size());
    if (period == 0 || values.size() < period) return result;
    const double divisor = static_cast<double>(period);
    const double k = 2.0 / (divisor + 1.0);
    double previous = detail::ordered_sum(values.first(period)) / divisor;
    result[period - 1] = previous;
    for (std::size_t i = period; i < values.size(); ++i) {
        previous = previous + k * (values[i] - previous);
        result[i] = previous;
    }
    return result;
}

}  // namespace mirovak::indicators
