#pragma once

#include <cstdint>

namespace mirovak {

// One OHLCV bar. No field is validated: high may lie below low, values may be
// non-finite, timestamps need not increase.
struct Bar {
    std::int64_t timestamp = 0;  // seconds since the Unix epoch
    double open = 0.0;
    double high = 0.0;
    double low = 0.0;
    double close = 0.0;
    double volume = 0.0;

    // A bar whose close equals its open is not bullish.
    constexpr bool is_bullish() const noexcept { return close > open; }
};

}  // namespace mirovak
