#include "mirovak/indicators/money_flow.hpp"

#include <cmath>

#include "mirovak/indicators/window/rolling_sum.hpp"
#include "mirovak/indicators/window/in_place.hpp"

namespace mirovak::indicators {

namespace {

double ratio(double a, double b) noexcept { return b == 0.0 ? missing_value : a / b; }

}  // namespace

double close_location(double high, double low, double close) noexcept {
    const double range = high - low;
    // Not `range == 0`: a bar whose high lies below its low has no range either.
    if (!(range > 0.0)) return range <= 0.0 ? 0.0 : missing_value;
    return ((close - low) - (high - close)) / range;
}

Series cmf(std::span<const double> highs, std::span<const double> lows, std::span<const double> closes,
           std::span<const double> volumes, std::uint64_t period) {
    Series flows(closes.size());
    for (std::size_t i = 0; i < flows.size(); ++i) flows[i] = close_location(highs[i], lows[i], closes[i]) * volumes[i];
    return window::combined_with(window::rolling_sum(flows, period), window::rolling_sum(volumes, period), ratio);
}

Series mfi(std::span<const double> highs, std::span<const double> lows, std::span<const double> closes,
           std::span<const double> volumes, std::uint64_t period) {
    const std::size_t size = closes.size();
    Series positive = missing_series(size);
    Series negative = missing_series(size);
    double previous = size == 0 ? 0.0 : (highs[0] + lows[0] + closes[0]) / 3.0;
    for (std::size_t i = 1; i < size; ++i) {
        const double typical = (highs[i] + lows[i] + closes[i]) / 3.0;
        const double flow = typical * volumes[i];
        positive[i] = typical > previous ? flow : 0.0;
        negative[i] = typical < previous ? flow : 0.0;
        if (std::isnan(flow) || std::isnan(previous)) positive[i] = negative[i] = missing_value;
        previous = typical;
    }
    return window::combined_with(window::rolling_sum(positive, period), window::rolling_sum(negative, period),
                                 [](double gain, double loss) { return 100.0 * ratio(gain, gain + loss); });
}

Series eom(std::span<const double> highs, std::span<const double> lows, std::span<const double> volumes,
           std::uint64_t period) {
    const std::size_t size = highs.size();
    Series ease = missing_series(size);
    for (std::size_t i = 1; i < size; ++i) {
        const double move = (highs[i] + lows[i]) / 2.0 - (highs[i - 1] + lows[i - 1]) / 2.0;
        ease[i] = ratio(move * (highs[i] - lows[i]) * 1e8, volumes[i]);
    }
    return window::rolling_mean(ease, period);
}

}  // namespace mirovak::indicators
