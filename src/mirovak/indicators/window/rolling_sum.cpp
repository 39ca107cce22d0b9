#include "mirovak/indicators/window/rolling_sum.hpp"

#include "mirovak/indicators/window/valid_run.hpp"

namespace mirovak::indicators::window {

namespace {

template <typename Store>
void for_each_window_sum(std::span<const double> values, std::size_t period, Store store) {
    const std::size_t size = values.size();
    if (period == 0 || size < period) return;
    CompensatedSum sum;
    std::size_t unusable = 0;
    auto entry = [&](double value) {
        if (usable(value)) return value;
        ++unusable;
        return 0.0;
    };
    for (std::size_t i = 0; i + 1 < period; ++i) sum.add(entry(values[i]));
    for (std::size_t i = period - 1; i < size; ++i) {
        const double entering = entry(values[i]);
        if (i >= period) {
            const double old = values[i - period];
            double leaving = old;
            if (!usable(old)) {
                --unusable;
                leaving = 0.0;
            }
            sum.replace(leaving, entering);
        } else {
            sum.add(entering);
        }
        if (unusable == 0) store(i, sum.value());
    }
}

}  // namespace

Series rolling_sum(std::span<const double> values, std::size_t period) {
    Series result = missing_series(values.size());
    for_each_window_sum(values, period, [&](std::size_t i, double sum) { result[i] = sum; });
    return result;
}

Series rolling_mean(std::span<const double> values, std::size_t period) {
    Series result = missing_series(values.size());
    const double divisor = static_cast<double>(period);
    for_each_window_sum(values, period, [&](std::size_t i, double sum) { result[i] = sum / divisor; });
    return result;
}

}  // namespace mirovak::indicators::window
