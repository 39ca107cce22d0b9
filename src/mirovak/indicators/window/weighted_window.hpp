#pragma once
// Windows weighted by position: the weighted moving average and the
// least-squares line through the last `period` values, both carried forward
// from window to window (O(1) per step).

#include <cstddef>
#include <span>

#include "mirovak/indicators/series.hpp"

namespace mirovak::indicators::window {

// Weighted moving average, weights 1..period with the newest value weighted
// most. NaN before the first full window and while a non-finite value is in
// the window.
Series wma(std::span<const double> values, std::size_t period);

struct RegressionSeries {
    Series value;  // the fitted line at the newest point of the window
    Series slope;  // per step, in the values' units
};

// Least-squares line through each window of `period` values (x = 0 for the
// oldest). Period 1 gives the value itself and slope 0.
RegressionSeries linear_regression(std::span<const double> values, std::size_t period);

// One of the two alone.
Series regression_values(std::span<const double> values, std::size_t period);
Series regression_slopes(std::span<const double> values, std::size_t period);

}  // namespace mirovak::indicators::window
