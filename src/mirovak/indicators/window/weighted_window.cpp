#include "mirovak/indicators/window/weighted_window.hpp"

#include <algorithm>

#include "mirovak/indicators/window/valid_run.hpp"

namespace mirovak::indicators::window {

namespace {

// Calls store(i, sum, weighted) for each window ending at i whose values are
// all finite, with sum = Σ y_k and weighted = Σ k·y_k (k = 0 for the oldest).
// Carried forward, the two sums are recomputed from the window every
// `resum_interval` steps (and when a window becomes clean again) so that
// rounding cannot build up: the regression slope takes a small difference of
// large weighted sums, so the interval is short. That costs at most one extra
// pass over the data.
template <typename Store>
void for_each_position_weighted_window(std::span<const double> values, std::size_t period, Store store) {
    const std::size_t size = values.size();
    if (period == 0 || size < period) return;
    const std::size_t resum_interval = std::max<std::size_t>(period, 64);
    const double last_weight = static_cast<double>(period - 1);
    double sum = 0.0;
    double weighted = 0.0;
    std::size_t since_resum = resum_interval;  // forces a sum at the first window
    std::size_t clean_from = 0;
    for (std::size_t i = 0; i < size; ++i) {
        if (!usable(values[i])) {
            clean_from = i + 1;
            since_resum = resum_interval;
            continue;
        }
        if (i + 1 < clean_from + period) continue;
        if (since_resum >= resum_interval) {
            sum = 0.0;
            weighted = 0.0;
            const std::size_t first = i + 1 - period;
            for (std::size_t k = 0; k < period; ++k) {
                sum += values[first + k];
                weighted += static_cast<double>(k) * values[first + k];
            }
            since_resum = 0;
        } else {
            const double leaving = values[i - period];
            weighted += leaving - sum + last_weight * values[i];
            sum += values[i] - leaving;
            ++since_resum;
        }
        store(i, sum, weighted);
    }
}

}  // namespace

Series wma(std::span<const double> values, std::size_t period) {
    Series result = missing_series(values.size());
    // Weights k + 1: Σ (k + 1) y_k = weighted + sum.
    const double divisor = static_cast<double>(period) * (static_cast<double>(period) + 1.0) / 2.0;
    for_each_position_weighted_window(values, period, [&](std::size_t i, double sum, double weighted) {
        result[i] = (weighted + sum) / divisor;
    });
    return result;
}

namespace {

// Fills whichever of the fitted values and slopes it is given.
void fit_lines(std::span<const double> values, std::size_t period, Series* fitted, Series* slopes) {
    const double n = static_cast<double>(period);
    const double sum_x = n * (n - 1.0) / 2.0;
    const double sum_xx = (n - 1.0) * n * (2.0 * n - 1.0) / 6.0;
    const double denominator = n * sum_xx - sum_x * sum_x;  // 0 only for period 1
    const double inverse = denominator == 0.0 ? 0.0 : 1.0 / denominator;
    const double inverse_n = 1.0 / n;
    double* value_out = fitted != nullptr ? fitted->data() : nullptr;
    double* slope_out = slopes != nullptr ? slopes->data() : nullptr;
    for_each_position_weighted_window(values, period, [&](std::size_t i, double sum, double weighted) {
        const double slope = (n * weighted - sum_x * sum) * inverse;
        if (slope_out != nullptr) slope_out[i] = slope;
        if (value_out != nullptr) value_out[i] = (sum - slope * sum_x) * inverse_n + slope * (n - 1.0);
    });
}

}  // namespace

RegressionSeries linear_regression(std::span<const double> values, std::size_t period) {
    RegressionSeries result{missing_series(values.size()), missing_series(values.size())};
    fit_lines(values, period, &result.value, &result.slope);
    return result;
}

Series regression_values(std::span<const double> values, std::size_t period) {
    Series result = missing_series(values.size());
    fit_lines(values, period, &result, nullptr);
    return result;
}

Series regression_slopes(std::span<const double> values, std::size_t period) {
    Series result = missing_series(values.size());
    fit_lines(values, period, nullptr, &result);
    return result;
}

}  // namespace mirovak::indicators::window
