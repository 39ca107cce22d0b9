/*
 * Computes floor pivot levels for each bar from the session before it. A single pass accumulates
 * the current session in SessionPrices. When a bar opens a new session, the seven levels of the
 * finished session are computed, and each bar until the next change pushes them into the output
 * series.
 */
#include "mirovak/indicators/pivot_points.hpp"

#include <array>
#include <cmath>

#include "mirovak/indicators/sessions.hpp"

namespace mirovak::indicators {

namespace {

// A session's highest high, lowest low and last close; fmax and fmin skip
// NaN, so the extremes are NaN only when all of the session's prices are.
struct SessionPrices {
    double high = missing_value;
    double low = missing_value;
    double close = missing_value;

    void add(double bar_high, double bar_low, double bar_close) noexcept {
        // The fields start as NaN, so fmax and fmin take the first non-NaN price of the session.
        high = std::fmax(high, bar_high);
        low = std::fmin(low, bar_low);
        close = bar_close;
    }

    std::array<double, 7> levels() const noexcept {
        const double pivot = (high + low + close) / 3.0;
        // Example: H 12, L 8, C 10 give PP 10, R1 12, R2 14, R3 16, S1 8, S2 6, S3 4; this order
        // must match outputs.
        return {pivot,
                pivot * 2.0 - low,
                pivot + (high - low),
                high + 2.0 * (pivot - low),
                pivot * 2.0 - high,
                pivot - (high - low),
                low - 2.0 * (high - pivot)};
    }
};

}  // namespace

PivotSeries pivot_points(std::span<const double> highs, std::span<const double> lows,
                         std::span<const double> closes, std::span<const std::int64_t> timestamps) {
    const std::size_t size = closes.size();
    PivotSeries result{reserved_series(size), reserved_series(size), reserved_series(size), reserved_series(size),
                       reserved_series(size), reserved_series(size), reserved_series(size)};
    const std::array<Series*, 7> outputs{&result.pivot, &result.r1, &result.r2, &result.r3,
                                         &result.s1,    &result.s2, &result.s3};
    // The timestamps must hold at least as many entries as the closes.
    const bool intraday = is_intraday(timestamps.first(size));
    std::array<double, 7> levels;
    levels.fill(missing_value);  // the first session has no previous one
    SessionPrices session;
    for (std::size_t i = 0; i < size; ++i) {
        if (i > 0 && opens_session(timestamps, i, intraday)) {
            // The levels are taken before the new bar is added, so they describe only the finished
            // session.
            levels = session.levels();
            session = SessionPrices{};
        }
        session.add(highs[i], lows[i], closes[i]);
        for (std::size_t k = 0; k < levels.size(); ++k) outputs[k]->push_back(levels[k]);
    }
    return result;
}

}  // namespace mirovak::indicators
