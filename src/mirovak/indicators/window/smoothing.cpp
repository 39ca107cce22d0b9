/*
 * Computes recursive averages in one forward pass each. ema_from and wilder seed with the mean of
 * `period` values from a start (first_valid, for ema and wilder), then update every later value.
 * exponential_from_first instead seeds with the first non-NaN value itself. No state survives
 * between calls.
 */
#include "mirovak/indicators/window/smoothing.hpp"

#include "mirovak/indicators/window/valid_run.hpp"

namespace mirovak::indicators::window {

namespace {

// Mean of values[start, start + period) in order from negative zero, or
// nothing when the series is too short.
bool seed_mean(std::span<const double> values, std::size_t period, std::size_t start, double& mean) {
    // size - start is only taken after start <= size has been checked, so neither the subtraction
    // nor start + period can run past the end.
    if (period == 0 || start > values.size() || values.size() - start < period) return false;
    // Starting at -0.0 keeps the sign of a mean of negative zeros, since 0.0 + -0.0 would give
    // +0.0.
    double sum = -0.0;
    for (std::size_t i = start; i < start + period; ++i) sum += values[i];
    mean = sum / static_cast<double>(period);
    return true;
}

}  // namespace

Series ema_from(std::span<const double> values, std::size_t period, std::size_t start) {
    Series result = missing_series(values.size());
    double previous = 0.0;
    if (!seed_mean(values, period, start, previous)) return result;
    // Example: period 9 gives k = 0.2.
    const double k = 2.0 / (static_cast<double>(period) + 1.0);
    // The seed sits at the last index of its window; start 3 with period 5 puts it at index 7.
    result[start + period - 1] = previous;
    for (std::size_t i = start + period; i < values.size(); ++i) {
        previous = previous + k * (values[i] - previous);
        result[i] = previous;
    }
    return result;
}

Series ema(std::span<const double> values, std::size_t period) {
    return ema_from(values, period, first_valid(values));
}

Series ema_first_seeded(std::span<const double> values, std::size_t period) {
    // Period 0 must be caught here, because exponential_from_first only sees the factor.
    if (period == 0) return missing_series(values.size());
    // Example: period 3 gives factor 0.5.
    return exponential_from_first(values, 2.0 / (static_cast<double>(period) + 1.0));
}

Series exponential_from_first(std::span<const double> values, double factor) {
    Series result = missing_series(values.size());
    const std::size_t start = first_valid(values);
    // Empty or all-NaN input leaves every entry NaN.
    if (start == values.size()) return result;
    double previous = values[start];
    result[start] = previous;
    for (std::size_t i = start + 1; i < values.size(); ++i) {
        previous = previous + factor * (values[i] - previous);
        result[i] = previous;
    }
    return result;
}

Series wilder(std::span<const double> values, std::size_t period) {
    Series result = missing_series(values.size());
    const std::size_t start = first_valid(values);
    double average = 0.0;
    if (!seed_mean(values, period, start, average)) return result;
    const double divisor = static_cast<double>(period);
    // This is reached only with period >= 1, because seed_mean fails for 0. Period 14 gives a =
    // (13a + x) / 14.
    const double keep = static_cast<double>(period - 1);
    result[start + period - 1] = average;
    for (std::size_t i = start + period; i < values.size(); ++i) {
        average = (average * keep + values[i]) / divisor;
        result[i] = average;
    }
    return result;
}

}  // namespace mirovak::indicators::window
