#pragma once
// Per-window arithmetic that must not be carried forward: each window is
// summed on its own, oldest value first from negative zero, so every result
// depends only on its window. Several windows are summed side by side (one
// accumulator per window), which keeps each window's order of additions and
// lets the processor run them in parallel.

#include <cstddef>
#include <span>

#include "mirovak/indicators/series.hpp"

namespace mirovak::indicators::window {

// sum(window) / period at each window's last index; NaN before.
Series ordered_window_means(std::span<const double> values, std::size_t period);

struct MeanAndDeviation {
    Series mean;
    Series deviation;  // population standard deviation around that mean
};

// The mean as above and sqrt(Σ (x - mean)² / period), both sums in order
// from negative zero.
MeanAndDeviation ordered_window_deviations(std::span<const double> values, std::size_t period);

}  // namespace mirovak::indicators::window
