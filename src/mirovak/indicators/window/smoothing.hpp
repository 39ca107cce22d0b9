#pragma once
// Recursive smoothings. Each starts at the first value that is not NaN (so a
// smoothing of a smoothed series starts where its input does) and gives NaN
// until its seed; a NaN met afterwards stays NaN from there on.

#include <cmath>
#include <cstddef>
#include <span>

#include "mirovak/indicators/series.hpp"

namespace mirovak::indicators::window {

// Exponential moving average seeded with the mean of `period` values from
// `start` (summed in order from negative zero), stored at start + period - 1;
// then e = e + k * (x - e), k = 2 / (period + 1). This is the arithmetic of the
// chart's EMA; all NaN when fewer than `period` values follow `start`.
Series ema_from(std::span<const double> values, std::size_t period, std::size_t start);

// ema_from the first value that is not NaN.
Series ema(std::span<const double> values, std::size_t period);

// Exponential moving average seeded with the first value that is not NaN
// itself (no warm-up beyond the leading NaN).
Series ema_first_seeded(std::span<const double> values, std::size_t period);

// Wilder's smoothing: seeded with the mean of the first `period` values that
// follow the leading NaN, then a = (a * (period - 1) + x) / period.
Series wilder(std::span<const double> values, std::size_t period);

// Smoothing with a constant factor seeded with the first value that is not
// NaN: s = s + factor * (x - s).
Series exponential_from_first(std::span<const double> values, double factor);

// ema() one value at a time, for chains of smoothings computed in one pass
// without a series per stage: push(x) gives what ema() gives at x's index
// (or, made with `from_first_value` false, what ema_from(values, period, 0)
// gives).
class EmaStage {
public:
    explicit EmaStage(std::size_t period, bool from_first_value = true)
        : period_(period), k_(2.0 / (static_cast<double>(period) + 1.0)), skips_leading_nan_(from_first_value) {}

    double push(double x) noexcept {
        if (seen_ < period_) {
            if (seen_ == 0 && skips_leading_nan_ && std::isnan(x)) return missing_value;  // before the start
            sum_ += x;
            if (++seen_ < period_) return missing_value;
            value_ = sum_ / static_cast<double>(period_);
            return value_;
        }
        if (period_ == 0) return missing_value;
        value_ = value_ + k_ * (x - value_);
        return value_;
    }

private:
    std::size_t period_;
    double k_;
    bool skips_leading_nan_;
    std::size_t seen_ = 0;
    double sum_ = -0.0;
    double value_ = missing_value;
};

}  // namespace mirovak::indicators::window
