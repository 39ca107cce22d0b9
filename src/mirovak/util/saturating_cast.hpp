#pragma once
// Float-to-integer conversion that is defined for every input: a plain cast of
// NaN or of a value outside the target range is undefined behaviour in C++.

#include <cmath>
#include <concepts>
#include <limits>

namespace mirovak {

// Truncates toward zero; NaN gives 0, values beyond the range give its nearest end.
template <std::integral Integer, std::floating_point Float>
constexpr Integer saturating_cast(Float value) noexcept {
    if (std::isnan(value)) return 0;
    // The bounds are powers of two (or zero), so they are exact in any float type.
    constexpr Float lowest = static_cast<Float>(std::numeric_limits<Integer>::min());
    constexpr Float above_highest =
        static_cast<Float>(std::numeric_limits<Integer>::max() / 2 + 1) * Float(2);
    if (value <= lowest) return std::numeric_limits<Integer>::min();
    if (value >= above_highest) return std::numeric_limits<Integer>::max();
    return static_cast<Integer>(value);
}

}  // namespace mirovak
