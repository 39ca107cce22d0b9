#pragma once
// Least-squares line through the closes of a run of bars, against the bar
// index, with the standard deviation of the residuals (divided by the count).

#include <optional>
#include <span>

#include "mirovak/model/bar.hpp"
#include "mirovak/primitives/bar_data/bar_window.hpp"

namespace mirovak {

struct CloseRegression {
    double mean_bar = 0.0;    // the line passes through (mean_bar, mean_close)
    double mean_close = 0.0;
    double slope = 0.0;       // price per bar
    double deviation = 0.0;

    double at(double bar) const noexcept { return mean_close + slope * (bar - mean_bar); }
};

// Over the window's bars whose close is finite; none without such a bar. One
// bar gives a flat line at its close with deviation 0.
std::optional<CloseRegression> close_regression(std::span<const Bar> bars, BarWindow window);

}  // namespace mirovak
