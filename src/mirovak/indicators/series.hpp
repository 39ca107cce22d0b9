#pragma once
// Value series shared by every computation: one entry per bar, NaN where the
// indicator has no value (warm-up, or too few bars).

#include <cstddef>
#include <limits>
#include <vector>

namespace mirovak::indicators {

using Series = std::vector<double>;

// Several series of one indicator, in the order of its vectors.
using Lines = std::vector<Series>;

inline constexpr double missing_value = std::numeric_limits<double>::quiet_NaN();

inline Series missing_series(std::size_t size) { return Series(size, missing_value); }

}  // namespace mirovak::indicators
