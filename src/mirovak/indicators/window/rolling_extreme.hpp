#pragma once
// Highest and lowest value of each window, at a cost that does not grow with
// the period: the indices with a monotonic deque (every value enters and
// leaves it once), the values by blocks (see the source).

#include <cstddef>
#include <span>
#include <vector>

#include "mirovak/indicators/series.hpp"

namespace mirovak::indicators::window {

// Marks a window without a result in rolling_*_index.
inline constexpr std::size_t no_index = static_cast<std::size_t>(-1);

// Index of the highest (lowest) value of each window of `period` values ending
// at i; among equal extremes the most recent. no_index before the first full
// window and while a non-finite value is in the window.
std::vector<std::size_t> rolling_max_index(std::span<const double> values, std::size_t period);
std::vector<std::size_t> rolling_min_index(std::span<const double> values, std::size_t period);

// The values at those indices, NaN where there is none.
Series rolling_max(std::span<const double> values, std::size_t period);
Series rolling_min(std::span<const double> values, std::size_t period);

}  // namespace mirovak::indicators::window
