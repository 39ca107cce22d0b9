#pragma once
// Running window sums that do not drift: every step adds the new value and
// subtracts the one leaving (one addition in the dependency chain), and every
// `resum_interval` steps the window is summed afresh, so rounding cannot
// build up over millions of steps: the error stays within a few thousand
// roundings of the window's magnitude (about 1e-13 relative).

#include <cmath>
#include <cstddef>
#include <span>
#include <vector>

#include "mirovak/indicators/series.hpp"
#include "mirovak/indicators/window/compensated_sum.hpp"

namespace mirovak::indicators::window {

// Window sums one value at a time: push(x) gives the sum of the last
// `period` values pushed, or NaN before the window is full and while a
// non-finite value is in it. A period longer than the series (`size` values)
// never fills and keeps nothing.
//
// The ring keeps the values with non-finite ones as 0, so the carried sum
// never meets one; where the last non-finite and the last non-zero value were
// pushed is all it takes to tell a spoilt window and a window of zeros (which
// sums to exactly zero, however large the values that left it).
class RollingSumStage {
public:
    static constexpr std::size_t resum_interval = 2048;
    static constexpr std::size_t short_window = 8;

    // Short windows are summed afresh at every step unless `short_carried`:
    // values up to a bound then sum to at most the period times that bound,
    // which keeps bounded oscillators in their range.
    RollingSumStage(std::size_t period, std::size_t size, bool short_carried = false)
        : period_(period <= size ? period : 0),
          resummed_always_(period_ <= short_window && !short_carried),
          window_(2 * period_, Slot{0.0}) {}

    double push(double value) noexcept {
        const std::size_t period = period_;
        if (period == 0) return missing_value;
        const bool bad = !std::isfinite(value);
        const double entering = bad ? 0.0 : value;
        ++pushed_;
        clean_from_ = bad ? pushed_ : clean_from_;
        // Zeros and other values alternate unpredictably (the rises and falls
        // of a price): selected by a mask, not a branch.
        const std::size_t nonzero = -static_cast<std::size_t>(entering != 0.0);
        zero_from_ = (pushed_ & nonzero) | (zero_from_ & ~nonzero);
        double sum = sum_;
        Slot* slot = window_.data() + next_;
        sum += entering - slot->value;  // the slot holds 0 until the window has filled
        // Every value twice, `period` apart: the window is then always the
        // `period` cells from next_ on, oldest first.
        slot[0].value = entering;
        slot[period].value = entering;
        if (++next_ == period) next_ = 0;
        if (pushed_ >= zero_from_ + period) sum = 0.0;
        sum_ = sum;
        if (pushed_ < clean_from_ + period) return missing_value;  // short or spoilt
        if (resummed_always_ || ++since_resum_ >= resum_interval) resum();
        return sum_;
    }

private:
    // Sums the window afresh, oldest value first.
    void resum() noexcept {
        double sum = 0.0;
        const Slot* oldest = window_.data() + next_;
        for (std::size_t k = 0; k < period_; ++k) sum += oldest[k].value;
        sum_ = sum;
        since_resum_ = 0;
    }

    // Ring cells of a type of their own: a store to one then cannot be
    // taken for a store to the sum, which the compiler keeps in a register
    // from step to step instead of in memory.
    struct Slot {
        double value;
    };
    std::size_t period_;
    bool resummed_always_;
    std::vector<Slot> window_;  // ring of the last values, non-finite ones as 0
    std::size_t next_ = 0;
    std::size_t pushed_ = 0;
    // Counts of values pushed up to and including the last non-finite and
    // the last non-zero one.
    std::size_t clean_from_ = 0;
    std::size_t zero_from_ = 0;
    std::size_t since_resum_ = 0;
    double sum_ = 0.0;
};

// Sum of each window of `period` values, at the window's last index. NaN
// before the first full window, while a non-finite value is in the window,
// and everywhere for period 0 or a period longer than the series.
Series rolling_sum(std::span<const double> values, std::size_t period);

// rolling_sum / period: the simple moving average for chained computations
// (the chart's own `sma` keeps its per-window arithmetic).
Series rolling_mean(std::span<const double> values, std::size_t period);

}  // namespace mirovak::indicators::window
