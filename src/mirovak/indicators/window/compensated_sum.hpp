#pragma once
// A sum that carries its own rounding error (Neumaier), for running totals
// that only grow (cumulative lines): millions of additions stay at the
// accuracy of a fresh sum.

#include <cmath>

namespace mirovak::indicators::window {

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

}  // namespace mirovak::indicators::window
