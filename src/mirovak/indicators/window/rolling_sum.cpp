#include "mirovak/indicators/window/rolling_sum.hpp"

namespace mirovak::indicators::window {

Series rolling_sum(std::span<const double> values, std::size_t period) {
    RollingSumStage sum(period, values.size());
    Series result = reserved_series(values.size());
    for (double value : values) result.push_back(sum.push(value));
    return result;
}

Series rolling_mean(std::span<const double> values, std::size_t period) {
    RollingSumStage sum(period, values.size());
    const double divisor = static_cast<double>(period);
    Series result = reserved_series(values.size());
    for (double value : values) result.push_back(sum.push(value) / divisor);
    return result;
}

}  // namespace mirovak::indicators::window
