#include "mirovak/indicators/pivot_points.hpp"

#include <algorithm>
#include <array>
#include <cmath>

#include "mirovak/indicators/sessions.hpp"

namespace mirovak::indicators {

namespace {

struct SessionPrices {
    double high = missing_value;
    double low = missing_value;
    double close = missing_value;
};

// fmax and fmin skip NaN, so a session's extremes are NaN only when all its prices are.
SessionPrices session_prices(std::span<const double> highs, std::span<const double> lows,
                             std::span<const double> closes, std::size_t begin, std::size_t end) {
    SessionPrices prices;
    for (std::size_t i = begin; i < end; ++i) {
        prices.high = std::fmax(prices.high, highs[i]);
        prices.low = std::fmin(prices.low, lows[i]);
    }
    prices.close = closes[end - 1];
    return prices;
}

}  // namespace

PivotSeries pivot_points(std::span<const double> highs, std::span<const double> lows,
                         std::span<const double> closes, std::span<const std::int64_t> timestamps) {
    const std::size_t size = closes.size();
    PivotSeries result{missing_series(size), missing_series(size), missing_series(size), missing_series(size),
                       missing_series(size), missing_series(size), missing_series(size)};
    const std::array<Series*, 7> outputs{&result.pivot, &result.r1, &result.r2, &result.r3,
                                         &result.s1,    &result.s2, &result.s3};
    const std::vector<std::size_t> starts = session_starts(timestamps.first(size));
    for (std::size_t session = 1; session < starts.size(); ++session) {
        const std::size_t begin = starts[session];
        const std::size_t end = session + 1 < starts.size() ? starts[session + 1] : size;
        const auto [high, low, close] = session_prices(highs, lows, closes, starts[session - 1], begin);
        const double pivot = (high + low + close) / 3.0;
        const std::array<double, 7> levels{pivot,
                                           pivot * 2.0 - low,
                                           pivot + (high - low),
                                           high + 2.0 * (pivot - low),
                                           pivot * 2.0 - high,
                                           pivot - (high - low),
                                           low - 2.0 * (high - pivot)};
        for (std::size_t k = 0; k < levels.size(); ++k) {
            std::fill(outputs[k]->begin() + static_cast<std::ptrdiff_t>(begin),
                      outputs[k]->begin() + static_cast<std::ptrdiff_t>(end), levels[k]);
        }
    }
    return result;
}

}  // namespace mirovak::indicators
