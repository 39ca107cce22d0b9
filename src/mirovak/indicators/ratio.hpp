#pragma once
// Division for indicator formulas: a zero denominator (a flat window, a bar
// without volume) gives a missing value, never an infinity.

#include "mirovak/indicators/series.hpp"

namespace mirovak::indicators {

inline double ratio(double numerator, double denominator) noexcept {
    return denominator == 0.0 ? missing_value : numerator / denominator;
}

}  // namespace mirovak::indicators
