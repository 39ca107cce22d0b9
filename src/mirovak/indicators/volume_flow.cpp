#include "mirovak/indicators/volume_flow.hpp"

#include <cmath>

#include "mirovak/indicators/money_flow.hpp"
#include "mirovak/indicators/window/rolling_sum.hpp"
#include "mirovak/indicators/window/smoothing.hpp"

namespace mirovak::indicators {

namespace {

// Calls visit(i, total) with the running total of contribution(i) at every
// bar that has a contribution (compensated, so a long history does not
// drift); see the header for bars without one.
template <typename Contribution, typename Visit>
void accumulate(std::size_t size, Contribution contribution, Visit visit) {
    window::CompensatedSum total;
    for (std::size_t i = 0; i < size; ++i) {
        const double term = contribution(i);
        if (!std::isfinite(term)) continue;
        total.add(term);
        visit(i, total.value());
    }
}

template <typename Contribution>
Series cumulative(std::size_t size, Contribution contribution) {
    Series result = missing_series(size);
    accumulate(size, contribution, [&](std::size_t i, double total) { result[i] = total; });
    return result;
}

// The accumulation/distribution line's contribution of bar i.
struct MoneyFlowVolume {
    std::span<const double> highs, lows, closes, volumes;
    double operator()(std::size_t i) const { return close_location(highs[i], lows[i], closes[i]) * volumes[i]; }
};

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
        if (change == 0.0) return std::isnan(volumes[i]) ? missing_value : 0.0;
        // +v on a rise, -v on a fall by the change's sign as a factor: rises
        // and falls alternate unpredictably, so no branch on which it is.
        return std::copysign(1.0, change) * volumes[i];
    });
}

Series ad_line(std::span<const double> highs, std::span<const double> lows, std::span<const double> closes,
               std::span<const double> volumes) {
    return cumulative(closes.size(), MoneyFlowVolume{highs, lows, closes, volumes});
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
    // Both averages follow the line as it is accumulated, seeded with its
    // first value; a bar without a line value leaves them as they were.
    Series result = missing_series(closes.size());
    // Each average as k * line + (1 - k) * average: a multiplication and an
    // addition from bar to bar where k * (line - average) + average takes
    // three operations in a row.
    constexpr double fast_factor = 2.0 / (3.0 + 1.0);
    constexpr double slow_factor = 2.0 / (10.0 + 1.0);
    constexpr double fast_keep = 1.0 - fast_factor;
    constexpr double slow_keep = 1.0 - slow_factor;
    double fast = 0.0;
    double slow = 0.0;
    std::size_t count = 0;
    accumulate(closes.size(), MoneyFlowVolume{highs, lows, closes, volumes}, [&](std::size_t i, double line) {
        if (count++ == 0) {
            fast = slow = line;
        } else {
            fast = fast_factor * line + fast_keep * fast;
            slow = slow_factor * line + slow_keep * slow;
        }
        // The slow average spans its full period from the tenth value on.
        if (count >= 10) result[i] = fast - slow;
    });
    return result;
}

Series force_index(std::span<const double> closes, std::span<const double> volumes, std::uint64_t period) {
    Series force = missing_series(closes.size());
    for (std::size_t i = 1; i < closes.size(); ++i) force[i] = (closes[i] - closes[i - 1]) * volumes[i];
    return window::ema(force, period);
}

}  // namespace mirovak::indicators
