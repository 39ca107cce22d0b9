#include "mirovak/indicators/window/true_range.hpp"

#include <algorithm>

namespace mirovak::indicators::window {

Series true_range(std::span<const double> highs, std::span<const double> lows, std::span<const double> closes) {
    Series result = missing_series(closes.size());
    for (std::size_t i = 1; i < closes.size(); ++i) {
        const double previous = closes[i - 1];
        result[i] = std::max(highs[i], previous) - std::min(lows[i], previous);
    }
    return result;
}

}  // namespace mirovak::indicators::window
