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
class RollingSumStage {
public:
    static constexpr std::size_t resum_interval = 2048;
    static constexpr std::size_t short_window = 8;

    RollingSumStage(std::size_t period, std::size_t size) : window_(period <= size ? period : 0) {}

    double push(double value) noexcept {
        const std::size_t period = window_.size();
        if (period == 0) return missing_value;
        const bool bad = !std::isfinite(value);
        const double entering = bad ? 0.0 : value;
        unusable_ += bad ? 1 : 0;
        double& slot = window_[next_];
        if (seen_ >= period) {
            const bool old_bad = !std::isfinite(slot);
            unusable_ -= old_bad ? 1 : 0;
            sum_ += entering - (old_bad ? 0.0 : slot);
        } else {
            sum_ += entering;
            ++seen_;
        }
        slot = value;
        if (++next_ == period) next_ = 0;
        // Short windows are summed afresh every time: as cheap, and a window
        // of zeros then sums to exactly zero. Otherwise a window with a
        // non-finite value is not summed; the next clean one is.
        const bool due = period <= short_window || ++since_resum_ >= resum_interval;
        if (due && seen_ >= period && unusable_ == 0) resum();
        return seen_ >= period && unusable_ == 0 ? sum_ : missing_value;
    }

private:
    // Sums the (clean) window afresh, oldest value first.
    void resum() noexcept {
        double sum = 0.0;
        for (std::size_t k = next_; k < window_.size(); ++k) sum += window_[k];
        for (std::size_t k = 0; k < next_; ++k) sum += window_[k];
        sum_ = sum;
        since_resum_ = 0;
    }

    std::vector<double> window_;  // ring of the last values
    std::size_t next_ = 0;
    std::size_t seen_ = 0;
    std::size_t unusable_ = 0;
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
