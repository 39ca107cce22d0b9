#include "mirovak/indicators/window/ordered_windows.hpp"

#include <array>
#include <cmath>

namespace mirovak::indicators::window {

namespace {

constexpr std::size_t lanes = 8;

// Σ over k of term(lane, values[first + lane + k]) for `lanes` windows
// starting at first, each lane summed in order from negative zero.
template <typename Term>
std::array<double, lanes> lane_sums(const double* first, std::size_t period, Term term) {
    std::array<double, lanes> sums;
    sums.fill(-0.0);
    for (std::size_t k = 0; k < period; ++k) {
        for (std::size_t lane = 0; lane < lanes; ++lane) sums[lane] += term(lane, first[lane + k]);
    }
    return sums;
}

template <typename Term>
double window_sum(const double* first, std::size_t period, Term term) {
    double sum = -0.0;
    for (std::size_t k = 0; k < period; ++k) sum += term(first[k]);
    return sum;
}

// Calls body(end, window) for every window, windows in groups of `lanes`.
template <typename Group, typename Single>
void for_window_groups(std::span<const double> values, std::size_t period, Group group, Single single) {
    if (period == 0 || values.size() < period) return;
    const std::size_t windows = values.size() - period + 1;
    std::size_t start = 0;
    for (; start + lanes <= windows; start += lanes) group(start);
    for (; start < windows; ++start) single(start);
}

}  // namespace

Series ordered_window_means(std::span<const double> values, std::size_t period) {
    Series result = missing_series(values.size());
    const double divisor = static_cast<double>(period);
    const double* data = values.data();
    auto identity = [](auto, double x) { return x; };
    for_window_groups(
        values, period,
        [&](std::size_t start) {
            const auto sums = lane_sums(data + start, period, identity);
            for (std::size_t lane = 0; lane < lanes; ++lane) result[start + lane + period - 1] = sums[lane] / divisor;
        },
        [&](std::size_t start) {
            result[start + period - 1] = window_sum(data + start, period, [](double x) { return x; }) / divisor;
        });
    return result;
}

MeanAndDeviation ordered_window_deviations(std::span<const double> values, std::size_t period) {
    MeanAndDeviation result{missing_series(values.size()), missing_series(values.size())};
    const double divisor = static_cast<double>(period);
    const double* data = values.data();
    for_window_groups(
        values, period,
        [&](std::size_t start) {
            std::array<double, lanes> means = lane_sums(data + start, period, [](auto, double x) { return x; });
            for (double& mean : means) mean /= divisor;
            const auto squares = lane_sums(data + start, period, [&](std::size_t lane, double x) {
                const double deviation = x - means[lane];
                return deviation * deviation;
            });
            for (std::size_t lane = 0; lane < lanes; ++lane) {
                result.mean[start + lane + period - 1] = means[lane];
                result.deviation[start + lane + period - 1] = std::sqrt(squares[lane] / divisor);
            }
        },
        [&](std::size_t start) {
            const double mean = window_sum(data + start, period, [](double x) { return x; }) / divisor;
            const double squares = window_sum(data + start, period, [&](double x) {
                const double deviation = x - mean;
                return deviation * deviation;
            });
            result.mean[start + period - 1] = mean;
            result.deviation[start + period - 1] = std::sqrt(squares / divisor);
        });
    return result;
}

}  // namespace mirovak::indicators::window
