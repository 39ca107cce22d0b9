#include "mirovak/indicators/volume_flow.hpp"

#include <algorithm>
#include <cmath>

#include "mirovak/indicators/money_flow.hpp"
#include "mirovak/indicators/window/in_place.hpp"
#include "mirovak/indicators/window/rolling_sum.hpp"
#include "mirovak/indicators/window/smoothing.hpp"
#include "mirovak/indicators/window/valid_run.hpp"

namespace mirovak::indicators {

namespace {

// Running total of contribution(i) for every bar (compensated, so a long
// history does not drift); see the header for bars without a contribution.
template <typename Contribution>
Series cumulative(std::size_t size, Contribution contribution) {
    Series result = missing_series(size);
    window::CompensatedSum total;
    for (std::size_t i = 0; i < size; ++i) {
        const double term = contribution(i);
        if (!std::isfinite(term)) continue;
        total.add(term);
        result[i] = total.value();
    }
    return result;
}

// The index times the close's relative change on the bars `moves` selects.
template <typename Moves>
Series volume_index(std::span<const double> closes, std::span<const double> volumes, Moves moves) {
    const std::size_t size = closes.size();
    Series result = missing_series(size);
    if (size == 0) return result;
    double index = 1000.0;
    result[0] = index;
    for (std::size_t i = 1; i < size; ++i) {
        if (moves(volumes[i], volumes[i - 1])) {
            const double next = index * (1.0 + (closes[i] - closes[i - 1]) / closes[i - 1]);
            if (!std::isfinite(next)) continue;
            index = next;
        }
        result[i] = index;
    }
    return result;
}

}  // namespace

Series obv(std::span<const double> closes, std::span<const double> volumes) {
    return cumulative(closes.size(), [&](std::size_t i) {
        if (i == 0) return volumes[0];
        const double change = closes[i] - closes[i - 1];
        if (std::isnan(change)) return missing_value;
        if (change > 0.0) return volumes[i];
        if (change < 0.0) return -volumes[i];
        return std::isnan(volumes[i]) ? missing_value : 0.0;
    });
}

Series ad_line(std::span<const double> highs, std::span<const double> lows, std::span<const double> closes,
               std::span<const double> volumes) {
    return cumulative(closes.size(), [&](std::size_t i) {
        return close_location(highs[i], lows[i], closes[i]) * volumes[i];
    });
}

Series vpt(std::span<const double> closes, std::span<const double> volumes) {
    return cumulative(closes.size(), [&](std::size_t i) {
        if (i == 0) return 0.0;
        const double previous = closes[i - 1];
        if (previous == 0.0) return missing_value;
        return volumes[i] * ((closes[i] - previous) / previous);
    });
}

Series nvi(std::span<const double> closes, std::span<const double> volumes) {
    return volume_index(closes, volumes, [](double volume, double previous) { return volume < previous; });
}

Series pvi(std::span<const double> closes, std::span<const double> volumes) {
    return volume_index(closes, volumes, [](double volume, double previous) { return volume > previous; });
}

Series chaikin_oscillator(std::span<const double> highs, std::span<const double> lows,
                          std::span<const double> closes, std::span<const double> volumes) {
    const Series line = ad_line(highs, lows, closes, volumes);
    Series result = window::combined_with(window::ema_first_seeded(line, 3), window::ema_first_seeded(line, 10),
                                          [](double fast, double slow) { return fast - slow; });
    // The slow average has its full span from the tenth value of the line on.
    const std::size_t first = std::min(window::first_valid(line) + 9, line.size());
    std::fill(result.begin(), result.begin() + static_cast<std::ptrdiff_t>(first), missing_value);
    return result;
}

Series force_index(std::span<const double> closes, std::span<const double> volumes, std::uint64_t period) {
    Series force = missing_series(closes.size());
    for (std::size_t i = 1; i < closes.size(); ++i) force[i] = (closes[i] - closes[i - 1]) * volumes[i];
    return window::ema(force, period);
}

}  // namespace mirovak::indicators
