/*
 * Fills a series with each bar's true range from index 1 on. Closes sets the length, so highs and
 * lows must be at least as long.
 */
#include "mirovak/indicators/window/true_range.hpp"

namespace mirovak::indicators::window {

Series true_range(std::span<const double> highs, std::span<const double> lows, std::span<const double> closes) {
    Series result = missing_series(closes.size());
    for (std::size_t i = 1; i < closes.size(); ++i) result[i] = true_range_at(highs, lows, closes, i);
    return result;
}

}  // namespace mirovak::indicators::window
