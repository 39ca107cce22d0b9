#include "mirovak/indicators/window/ordered_windows.hpp"

#include <cmath>

#include "mirovak/indicators/window/wide_vectors.hpp"

namespace mirovak::indicators::window {

namespace {

// Windows summed side by side: enough accumulators to keep the adders of a
// wide vector unit busy, each a chain of its own window's additions.
constexpr std::size_t lanes = 32;

// means[w] = Σ values[w + k] / period, k = 0..period-1, the sum in order
// from negative zero, for the `count` windows starting at values[0..count).
MIROVAK_WIDE_VECTORS
void window_means(const double* values, std::size_t period, std::size_t count, double* means) {
    const double divisor = static_cast<double>(period);
    std::size_t start = 0;
    for (; start + lanes <= count; start += lanes) {
        double lane[lanes];
        for (double& sum : lane) sum = -0.0;
        const double* first = values + start;
        for (std::size_t k = 0; k < period; ++k) {
            for (std::size_t j = 0; j < lanes; ++j) lane[j] += first[j + k];
        }
        for (std::size_t j = 0; j < lanes; ++j) means[start + j] = lane[j] / divisor;
    }
    for (; start < count; ++start) {
        double sum = -0.0;
        for (std::size_t k = 0; k < period; ++k) sum += values[start + k];
        means[start] = sum / divisor;
    }
}

// deviations[w] = sqrt(Σ (values[w + k] - centres[w])² / period), the sum
// formed likewise.
MIROVAK_WIDE_VECTORS
void window_deviations(const double* values, std::size_t period, std::size_t count, const double* centres,
                       double* deviations) {
    const double divisor = static_cast<double>(period);
    std::size_t start = 0;
    for (; start + lanes <= count; start += lanes) {
        double lane[lanes];
        double centre[lanes];
        for (std::size_t j = 0; j < lanes; ++j) {
            lane[j] = -0.0;
            centre[j] = centres[start + j];
        }
        const double* first = values + start;
        for (std::size_t k = 0; k < period; ++k) {
            for (std::size_t j = 0; j < lanes; ++j) {
                const double deviation = first[j + k] - centre[j];
                lane[j] += deviation * deviation;
            }
        }
        for (std::size_t j = 0; j < lanes; ++j) deviations[start + j] = std::sqrt(lane[j] / divisor);
    }
    for (; start < count; ++start) {
        double sum = -0.0;
        for (std::size_t k = 0; k < period; ++k) {
            const double deviation = values[start + k] - centres[start];
            sum += deviation * deviation;
        }
        deviations[start] = std::sqrt(sum / divisor);
    }
}

// Number of full windows, 0 for period 0.
std::size_t window_count(std::span<const double> values, std::size_t period) {
    return period == 0 || values.size() < period ? 0 : values.size() - period + 1;
}

}  // namespace

Series ordered_window_means(std::span<const double> values, std::size_t period) {
    Series result = missing_series(values.size());
    const std::size_t count = window_count(values, period);
    if (count == 0) return result;
    // Each window's mean lands at its last index.
    window_means(values.data(), period, count, result.data() + period - 1);
    return result;
}

MeanAndDeviation ordered_window_deviations(std::span<const double> values, std::size_t period) {
    MeanAndDeviation result{ordered_window_means(values, period), missing_series(values.size())};
    const std::size_t count = window_count(values, period);
    if (count == 0) return result;
    window_deviations(values.data(), period, count, result.mean.data() + period - 1,
                      result.deviation.data() + period - 1);
    return result;
}

}  // namespace mirovak::indicators::window
