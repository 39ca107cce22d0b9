#include "mirovak/render/value_range.hpp"

#include <algorithm>
#include <cmath>
#include <limits>
#include <type_traits>
#include <vector>

#include "mirovak/render/parallel/workers.hpp"

namespace mirovak {
namespace {

constexpr double infinity = std::numeric_limits<double>::infinity();

// A spread this small next to the values cannot be told apart in pixels and
// makes the scale's step underflow.
bool nearly_flat(double lo, double hi) {
    const double spread = hi - lo;
    return spread == 0.0 || std::fabs(spread) < 1e-9 * std::max(std::fabs(lo), std::fabs(hi));
}

// Data-only vectors (a trend direction of ±1, say) are not drawn and do not
// take part in any range.
bool is_hidden(const IndicatorVector& vector) {
    return std::holds_alternative<HiddenVectorStyle>(vector.style.value);
}

struct Extent {
    double lo = infinity;
    double hi = -infinity;

    // Folds in the finite values low_of(item) and high_of(item) of each item.
    // The extremes stay in locals while the loop runs: as members they could
    // alias the doubles being read.
    template <typename Item, typename Low, typename High>
    void include(std::span<const Item> items, const Low& low_of, const High& high_of) {
        double low = lo;
        double high = hi;
        for (const Item& item : items) {
            const double item_low = low_of(item);
            const double item_high = high_of(item);
            if (std::isfinite(item_low) && item_low < low) low = item_low;
            if (std::isfinite(item_high) && item_high > high) high = item_high;
        }
        lo = low;
        hi = high;
    }
    // Strict comparisons: of equal extremes (0 and -0) the earlier stays.
    void merge(const Extent& later) {
        if (later.lo < lo) lo = later.lo;
        if (later.hi > hi) hi = later.hi;
    }
};

// The extent of `items` through Extent::include. Long runs are split among the
// workers and the parts merged in order, which gives what one pass gives.
template <typename Item, typename Low, typename High>
Extent extent_of(std::span<const Item> items, const Low& low_of, const High& high_of) {
    const std::size_t workers = parallel_workers(items.size());
    std::vector<Extent> parts(workers);
    run_on_workers(workers, [&](std::size_t worker) {
        const PartRange part = part_of(items.size(), worker, workers);
        parts[worker].include(items.subspan(part.first, part.last - part.first), low_of, high_of);
    });
    Extent extent;
    for (const Extent& part : parts) extent.merge(part);
    return extent;
}

constexpr auto bar_low = [](const Bar& bar) { return bar.low; };
constexpr auto bar_high = [](const Bar& bar) { return bar.high; };
constexpr auto bar_volume = [](const Bar& bar) { return bar.volume; };
constexpr auto no_value = [](const Bar&) { return infinity; };
constexpr auto itself = [](double value) { return value; };

void include_vectors(Extent& extent, const Indicator& indicator) {
    for (const IndicatorVector& vector : indicator.vectors) {
        if (!is_hidden(vector)) extent.merge(extent_of(std::span<const double>(vector.values), itself, itself));
    }
}

double largest_magnitude(const Indicator& indicator) {
    double largest = 0.0;
    for (const IndicatorVector& vector : indicator.vectors) {
        if (is_hidden(vector)) continue;
        for (double value : vector.values) {
            if (std::isfinite(value)) largest = std::max(largest, std::fabs(value));
        }
    }
    return largest;
}

double largest_level_magnitude(const Indicator& indicator) {
    double largest = 0.0;
    for (const IndicatorLevel& level : indicator.levels) {
        if (std::isfinite(level.value)) largest = std::max(largest, std::fabs(level.value));
    }
    return largest;
}

ValueRange price_mode_range(std::span<const Bar> bars) {
    const Extent extent = extent_of(bars, bar_low, bar_high);
    const double pad = (extent.hi - extent.lo) * 0.05;
    return {extent.lo - pad, extent.hi + pad};
}

}  // namespace

ValueRange calculate_indicator_range(std::span<const Bar> bars, const Indicator& indicator) {
    return std::visit(
        [&](const auto& mode) -> ValueRange {
            using Mode = std::decay_t<decltype(mode)>;
            if constexpr (std::is_same_v<Mode, FixedRange>) {
                return {mode.min, mode.max};
            } else if constexpr (std::is_same_v<Mode, PriceRange>) {
                return price_mode_range(bars);
            } else if constexpr (std::is_same_v<Mode, SymmetricRange>) {
                double largest = largest_magnitude(indicator);
                // Without values the pane spans its own levels, so they stay visible.
                if (largest == 0.0) largest = largest_level_magnitude(indicator);
                const double extent = largest == 0.0 ? 1.0 : largest + 0.1 * largest;
                return {-extent, extent};
            } else {
                Extent extent;
                include_vectors(extent, indicator);
                const double spread = extent.hi - extent.lo;
                if (spread > 0.0) return {extent.lo - 0.1 * spread, extent.hi + 0.1 * spread};
                // All values equal: the pane is centred on them (a constant line stays inside).
                if (extent.lo == extent.hi) return {extent.lo - 1.0, extent.hi + 1.0};
                return {0.0, 100.0};
            }
        },
        indicator.range_mode);
}

double largest_volume(std::span<const Bar> bars) {
    const Extent extent = extent_of(bars, no_value, bar_volume);
    return extent.hi > 0.0 ? extent.hi : 0.0;
}

ValueRange settle_pane_range(ValueRange range) {
    if (!std::isfinite(range.min) || !std::isfinite(range.max) || !std::isfinite(range.max - range.min)) {
        return {0.0, 100.0};
    }
    if (!nearly_flat(range.min, range.max)) return range;
    const double middle = range.min == range.max ? range.min : range.min / 2 + range.max / 2;
    // Beyond 2^53 a pad of 1 vanishes; 5 % of the value still separates the ends.
    const double pad = middle + 1.0 == middle ? std::fabs(middle) * 0.05 : 1.0;
    return {middle - pad, middle + pad};
}

ValueRange price_pane_range(std::span<const Bar> bars, std::span<const Indicator* const> overlays) {
    Extent extent = extent_of(bars, bar_low, bar_high);
    for (const Indicator* overlay : overlays) include_vectors(extent, *overlay);

    const bool has_low = extent.lo != infinity;
    const bool has_high = extent.hi != -infinity;
    if (!has_low && !has_high) return {0.0, 100.0};
    // Bars with only lows or only highs: the side that exists stands for both.
    const double lo = has_low ? extent.lo : extent.hi;
    const double hi = has_high ? extent.hi : extent.lo;
    double pad;
    if (nearly_flat(lo, hi)) {
        pad = hi == 0.0 ? 1.0 : std::fabs(hi) * 0.05;
    } else {
        pad = (hi - lo) * 0.05;
    }
    return {lo - pad, hi + pad};
}

}  // namespace mirovak
