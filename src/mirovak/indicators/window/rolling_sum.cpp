/*
 * Turns a span into window sums or means. Each value is fed in order to one RollingSumStage, which
 * is sized with the series length, so a period longer than the series gives NaN everywhere.
 */
#include "mirovak/indicators/window/rolling_sum.hpp"

namespace mirovak::indicators::window {

Series rolling_sum(std::span<const double> values, std::size_t period) {
    RollingSumStage sum(period, values.size());
    Series result = new_series(values.size());
    for (std::size_t i = 0; i < values.size(); ++i) result[i] = sum.push(values[i]);
    return result;
}

Series rolling_mean(std::span<const double> values, std::size_t period) {
    RollingSumStage sum(period, values.size());
    // A NaN sum divided by the period stays NaN, so the mean keeps the sum's warm-up and spoilt
    // windows.
    const double divisor = static_cast<double>(period);
    Series result = new_series(values.size());
    for (std::size_t i = 0; i < values.size(); ++i) result[i] = sum.push(values[i]) / divisor;
    return result;
}

}  // namespace mirovak::indicators::window
