#pragma once
// Running window sums that do not drift: every step adds the new value and
// subtracts the one leaving, and the rounding error of both is carried in a
// compensation term (Neumaier), so millions of steps stay at the accuracy of
// a fresh sum.

#include <cmath>
#include <cstddef>
#include <span>

#include "mirovak/indicators/series.hpp"

namespace mirovak::indicators::window {

// A compensated sum. `value()` is the sum plus its carried error.
class CompensatedSum {
public:
    void add(double term) noexcept {
        const double total = sum_ + term;
        compensation_ += std::abs(sum_) >= std::abs(term) ? (sum_ - total) + term : (term - total) + sum_;
        sum_ = total;
    }
    // Adds entering - leaving; the rounding of the difference is kept too.
    void replace(double leaving, double entering) noexcept {
        const double difference = entering - leaving;
        const double back = difference - entering;
        compensation_ += (entering - (difference - back)) + (-leaving - back);
        add(difference);
    }
    double value() const noexcept { return sum_ + compensation_; }
    void reset() noexcept { sum_ = compensation_ = 0.0; }

private:
    double sum_ = 0.0;
    double compensation_ = 0.0;
};

// Sum of each window of `period` values, at the window's last index. NaN
// before the first full window, while a non-finite value is in the window,
// and everywhere for period 0 or a period longer than the series.
Series rolling_sum(std::span<const double> values, std::size_t period);

// rolling_sum / period: the simple moving average for chained computations
// (the chart's own `sma` keeps its per-window arithmetic).
Series rolling_mean(std::span<const double> values, std::size_t period);

}  // namespace mirovak::indicators::window
