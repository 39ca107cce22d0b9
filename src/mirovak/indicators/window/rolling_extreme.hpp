#pragma once
// Highest and lowest value of each window, at a cost that does not grow with
// the period: the indices with a monotonic deque (every value enters and
// leaves it once), the values by blocks (see the source).

#include <bit>
#include <cstddef>
#include <functional>
#include <limits>
#include <span>
#include <vector>

#include "mirovak/indicators/series.hpp"
#include "mirovak/indicators/window/valid_run.hpp"

namespace mirovak::indicators::window {

// Marks a window without a result in rolling_*_index.
inline constexpr std::size_t no_index = static_cast<std::size_t>(-1);

// The index of each window's extreme one bar at a time, for computations
// that read it at once (no series of indices). `Dominates(a, b)`: a newer
// value a makes an older b useless (a >= b for the maximum, so that among
// equal extremes the most recent wins). push(i) takes values[i] (i counting
// up from 0) and gives the index of the extreme of the window of `period`
// values ending at i, or no_index before the first full window and while a
// non-finite value is in the window.
template <typename Dominates>
class ExtremeIndexStage {
public:
    ExtremeIndexStage(std::span<const double> values, std::size_t period)
        : values_(values),
          period_(period <= values.size() ? period : 0),
          // The deque holds at most period + 1 indices: a ring of the next
          // power of two, indexed by counters that only grow.
          ring_(std::bit_ceil(period_ + 1)),
          mask_(ring_.size() - 1) {}

    std::size_t push(std::size_t i) noexcept {
        if (period_ == 0) return no_index;
        const double value = values_[i];
        if (!usable(value)) {
            front_ = back_ = 0;
            clean_from_ = i + 1;
            return no_index;
        }
        while (back_ > front_ && Dominates{}(value, values_[ring_[(back_ - 1) & mask_]])) --back_;
        ring_[back_++ & mask_] = i;
        if (ring_[front_ & mask_] + period_ <= i) ++front_;
        return i + 1 >= clean_from_ + period_ ? ring_[front_ & mask_] : no_index;
    }

private:
    std::span<const double> values_;
    std::size_t period_;
    std::vector<std::size_t> ring_;
    std::size_t mask_;
    std::size_t front_ = 0;
    std::size_t back_ = 0;
    std::size_t clean_from_ = 0;  // first index after the last non-finite value
};

using MaxIndexStage = ExtremeIndexStage<std::greater_equal<>>;
using MinIndexStage = ExtremeIndexStage<std::less_equal<>>;

// Index of the highest (lowest) value of each window of `period` values ending
// at i; among equal extremes the most recent. no_index before the first full
// window and while a non-finite value is in the window.
std::vector<std::size_t> rolling_max_index(std::span<const double> values, std::size_t period);
std::vector<std::size_t> rolling_min_index(std::span<const double> values, std::size_t period);

// The values at those indices, NaN where there is none.
Series rolling_max(std::span<const double> values, std::size_t period);
Series rolling_min(std::span<const double> values, std::size_t period);

// Calls visit(i, highest, lowest) for every window of `period` bars ending
// at i in which no high and no low is non-finite: the highest of the highs
// and the lowest of the lows. Both come from the blocks of rolling_max and
// rolling_min in one pass, for computations that read the range at once
// (no series of extremes).
template <typename Visit>
void for_each_window_range(std::span<const double> highs, std::span<const double> lows, std::size_t period,
                           Visit visit) {
    const std::size_t size = highs.size();
    if (period == 0 || size < period) return;
    constexpr double below_all = -std::numeric_limits<double>::infinity();
    constexpr double above_all = std::numeric_limits<double>::infinity();
    // The previous block's extremes from each index to its end; the entry
    // at `period` stands for an empty suffix (a window that is one block).
    std::vector<double> high_suffix(period + 1, below_all);
    std::vector<double> low_suffix(period + 1, above_all);
    std::size_t clean_from = 0;  // first index after the last non-finite value
    for (std::size_t start = 0; start < size; start += period) {
        const std::size_t end = size - start < period ? size : start + period;
        double high_prefix = below_all;
        double low_prefix = above_all;
        for (std::size_t i = start; i < end; ++i) {
            const double high = highs[i];
            const double low = lows[i];
            high_prefix = high > high_prefix ? high : high_prefix;
            low_prefix = low < low_prefix ? low : low_prefix;
            clean_from = usable(high) && usable(low) ? clean_from : i + 1;
            if (i + 1 < clean_from + period) continue;
            const double high_rest = high_suffix[i + 1 - start];
            const double low_rest = low_suffix[i + 1 - start];
            visit(i, high_prefix > high_rest ? high_prefix : high_rest, low_prefix < low_rest ? low_prefix : low_rest);
        }
        high_suffix[end - start] = below_all;
        low_suffix[end - start] = above_all;
        for (std::size_t j = end - start; j-- > 0;) {
            const double high = highs[start + j];
            const double low = lows[start + j];
            high_suffix[j] = high_suffix[j + 1] > high ? high_suffix[j + 1] : high;
            low_suffix[j] = low_suffix[j + 1] < low ? low_suffix[j + 1] : low;
        }
    }
}

}  // namespace mirovak::indicators::window
