/*
 * Fits an ordinary least-squares line to the finite closes of a bar window in three passes: the
 * means, then the slope, then the root-mean-square residual.
 */
#include "mirovak/primitives/channels/close_regression.hpp"

#include <cmath>

namespace mirovak {

std::optional<CloseRegression> close_regression(std::span<const Bar> bars, BarWindow window) {
    const std::span<const Bar> run = window.of(bars);
    // The x values are absolute bar indices (window.first + k), so the fitted line can be
    // evaluated directly at chart bar positions.
    const auto bar_index = [&](std::size_t k) { return static_cast<double>(window.first + k); };
    double count = 0.0;
    double bar_sum = 0.0;
    double close_sum = 0.0;
    for (std::size_t k = 0; k < run.size(); ++k) {
        if (!std::isfinite(run[k].close)) continue;
        count += 1.0;
        bar_sum += bar_index(k);
        close_sum += run[k].close;
    }
    if (count == 0.0) return std::nullopt;

    CloseRegression line{bar_sum / count, close_sum / count, 0.0, 0.0};
    double spread = 0.0;
    double covariance = 0.0;
    for (std::size_t k = 0; k < run.size(); ++k) {
        if (!std::isfinite(run[k].close)) continue;
        const double dx = bar_index(k) - line.mean_bar;
        spread += dx * dx;
        covariance += dx * (run[k].close - line.mean_close);
    }
    // With a single finite close the spread is 0, so the slope stays 0 and the line is flat at
    // that close.
    if (spread > 0.0) line.slope = covariance / spread;
    double squares = 0.0;
    for (std::size_t k = 0; k < run.size(); ++k) {
        if (!std::isfinite(run[k].close)) continue;
        const double residual = run[k].close - line.at(bar_index(k));
        squares += residual * residual;
    }
    // The sum is divided by count, not count − 1. For example, residuals 1 and −1 give sqrt(2 / 2)
    // = 1.
    line.deviation = std::sqrt(squares / count);
    return line;
}

}  // namespace mirovak
