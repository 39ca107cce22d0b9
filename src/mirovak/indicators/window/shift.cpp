/*
 * Moves a series along the bars by a signed lag. The result starts all NaN, and one copy fills the
 * entries that have a source.
 */
#include "mirovak/indicators/window/shift.hpp"

#include <algorithm>

namespace mirovak::indicators::window {

Series shift(std::span<const double> values, std::ptrdiff_t lag) {
    const std::size_t size = values.size();
    Series result = missing_series(size);
    // Example: lag -2 on 5 values gives distance 2, so values[2..5) land in result[0..3).
    const std::size_t distance = static_cast<std::size_t>(lag < 0 ? -lag : lag);
    // Nothing has a source here, so the result stays all NaN.
    if (distance >= size) return result;
    if (lag >= 0) {
        std::copy(values.begin(), values.end() - static_cast<std::ptrdiff_t>(distance), result.begin() + lag);
    } else {
        std::copy(values.begin() + static_cast<std::ptrdiff_t>(distance), values.end(), result.begin());
    }
    return result;
}

}  // namespace mirovak::indicators::window
