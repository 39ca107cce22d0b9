#pragma once
// Mean and population variance of each window, carried forward in O(1) per
// step. The sums are of deviations from a centre near the window's mean, so
// they do not cancel catastrophically on prices far from zero; the centre is
// moved (and the sums taken afresh) whenever the window's mean has wandered
// far from it, which keeps a flat stretch after a jump at exactly zero
// variance instead of rounding noise, and every couple of thousand steps, so
// rounding cannot accumulate over long series.

#include <cstddef>
#include <span>

#include "mirovak/indicators/series.hpp"

namespace mirovak::indicators::window {

struct WindowMoments {
    Series mean;
    Series variance;  // Σ (x - mean)² / period, never negative
};

// NaN before the first full window, while a non-finite value is in the
// window, and everywhere for period 0 or a period longer than the series.
WindowMoments rolling_moments(std::span<const double> values, std::size_t period);

// The variance alone.
Series rolling_variance(std::span<const double> values, std::size_t period);

}  // namespace mirovak::indicators::window
