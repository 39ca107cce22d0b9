/*
 * Forms the volume-weighted average price in one pass. Each bar adds its turnover and its volume
 * to two compensated sums. On intraday data both sums restart at every session opening that
 * opens_session reports.
 */
#include "mirovak/indicators/vwap.hpp"

#include <cmath>

#include "mirovak/indicators/sessions.hpp"
#include "mirovak/indicators/window/rolling_sum.hpp"

namespace mirovak::indicators {

Series vwap(std::span<const double> highs, std::span<const double> lows, std::span<const double> closes,
            std::span<const double> volumes, std::span<const std::int64_t> timestamps) {
    const std::size_t size = closes.size();
    Series result = missing_series(size);
    const bool daily_reset = is_intraday(timestamps.first(size));
    window::CompensatedSum traded;
    window::CompensatedSum volume;
    for (std::size_t i = 0; i < size; ++i) {
        // Bar 0 is skipped because both totals already start at zero.
        if (daily_reset && i > 0 && opens_session(timestamps, i, true)) {
            traded.reset();
            volume.reset();
        }
        const double turnover = volumes[i] * ((highs[i] + lows[i] + closes[i]) / 3.0);
        // A skipped bar leaves the totals untouched, so the next valid bar goes on from the totals
        // before the gap.
        if (!std::isfinite(turnover) || !std::isfinite(volumes[i])) continue;
        traded.add(turnover);
        volume.add(volumes[i]);
        const double total = volume.value();
        // Leading bars with zero volume stay NaN until some volume has been accumulated.
        if (total != 0.0) result[i] = traded.value() / total;
    }
    return result;
}

}  // namespace mirovak::indicators
