#pragma once
// Highest and lowest value of each window, at a cost that does not grow with
// the period: the indices with a monotonic deque (every value enters and
// leaves it once), the values by blocks (see the source).

#include <bit>
#include <cstddef>
#include <functional>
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

}  // namespace mirovak::indicators::window
