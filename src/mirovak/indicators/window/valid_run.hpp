#pragma once
// Where a series has values: the first entry that is not NaN, and whether a
// value can take part in a running window.

#include <cmath>
#include <cstddef>
#include <span>

namespace mirovak::indicators::window {

// Index of the first entry that is not NaN, or the size when there is none.
// Chained computations start there, so a warm-up of NaN is not a value.
inline std::size_t first_valid(std::span<const double> values) noexcept {
    std::size_t index = 0;
    while (index < values.size() && std::isnan(values[index])) ++index;
    return index;
}

// Running windows leave out non-finite entries (and give NaN while one is in
// the window) so that one bad bar spoils only the windows that contain it.
inline bool usable(double value) noexcept { return std::isfinite(value); }

}  // namespace mirovak::indicators::window
