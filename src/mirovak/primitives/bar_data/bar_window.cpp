/*
 * Turns two bar positions, which may be fractional, in either order or outside the data, into the
 * run of whole bar indices between them, clamped to the data.
 */
#include "mirovak/primitives/bar_data/bar_window.hpp"

#include <cmath>

#include "mirovak/util/saturating_cast.hpp"

namespace mirovak {

BarWindow bars_between(std::size_t bar_count, double from, double to) noexcept {
    if (bar_count == 0 || std::isnan(from) || std::isnan(to)) return {};
    // For example, from 7.2 and to 2.5 with 5 bars give low 3 and high 7; clamping high to the
    // last index, 4, gives first 3 and count 2.
    const double low = std::ceil(std::fmin(from, to));
    const double high = std::floor(std::fmax(from, to));
    const double last = static_cast<double>(bar_count - 1);
    if (high < 0.0 || low > last || low > high) return {};
    const auto first = saturating_cast<std::size_t>(std::fmax(low, 0.0));
    const auto end = saturating_cast<std::size_t>(std::fmin(high, last)) + 1;
    return {first, end - first};
}

}  // namespace mirovak
