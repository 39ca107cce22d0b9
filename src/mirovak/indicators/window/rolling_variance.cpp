#include "mirovak/indicators/window/rolling_variance.hpp"

#include <algorithm>
#include <cmath>

#include "mirovak/indicators/window/compensated_sum.hpp"
#include "mirovak/indicators/window/valid_run.hpp"

namespace mirovak::indicators::window {

namespace {

// Re-centre when (mean - centre)² exceeds this many variances: the variance
// then keeps all but about 10 bits of its precision.
constexpr double worst_spread = 1024.0;
// ...unless the mean lies within this fraction of the centre, where the
// rounding left is far below what prices of that size can show (and where a
// flat window's rounded mean would otherwise re-centre at every step).
constexpr double negligible_offset = 0x1p-40;
// The sums are also taken afresh after this many steps (or one period, if
// longer), so the rounding of the carried additions cannot pile up.
constexpr std::size_t refresh_steps = 2048;

bool needs_recentring(double offset, double variance, double centre) noexcept {
    return offset * offset > worst_spread * variance && std::abs(offset) > negligible_offset * std::abs(centre);
}

// Sums of the deviations from a centre and of their squares.
class CentredSums {
public:
    void add(double value) noexcept {
        const double deviation = value - centre_;
        first_ += deviation;
        second_ += deviation * deviation;
    }
    void remove(double value) noexcept {
        const double deviation = value - centre_;
        first_ -= deviation;
        second_ -= deviation * deviation;
    }
    // Takes the sums afresh around the mean of `window` (all finite).
    void recentre(std::span<const double> window) noexcept {
        CompensatedSum total;
        bool flat = true;
        for (double value : window) {
            total.add(value);
            flat = flat && value == window.front();
        }
        // A rounded mean of equal values may miss them by an ulp; the value
        // itself keeps every deviation at exactly zero.
        centre_ = flat ? window.front() : total.value() / static_cast<double>(window.size());
        CompensatedSum first;
        CompensatedSum second;
        for (double value : window) {
            const double deviation = value - centre_;
            first.add(deviation);
            second.add(deviation * deviation);
        }
        first_ = first.value();
        second_ = second.value();
    }
    double centre() const noexcept { return centre_; }
    double first() const noexcept { return first_; }
    double second() const noexcept { return second_; }

private:
    double centre_ = 0.0;
    double first_ = 0.0;
    double second_ = 0.0;
};

// Calls store(i, mean, variance) for every full window without a non-finite value.
template <typename Store>
void for_each_window(std::span<const double> values, std::size_t period, Store store) {
    const std::size_t size = values.size();
    if (period == 0 || size < period) return;
    const double divisor = static_cast<double>(period);
    const std::size_t refresh = std::max(refresh_steps, period);
    CentredSums sums;
    std::size_t unusable = 0;
    std::size_t carried = refresh;  // steps since the sums were taken afresh
    for (std::size_t i = 0; i < size; ++i) {
        if (usable(values[i])) {
            sums.add(values[i]);
        } else {
            ++unusable;
            carried = refresh;  // take the sums afresh once the window is usable again
        }
        if (i >= period) {
            const double leaving = values[i - period];
            if (usable(leaving)) {
                sums.remove(leaving);
            } else {
                --unusable;
            }
        }
        ++carried;
        if (i + 1 < period || unusable != 0) continue;
        const std::span<const double> window = values.subspan(i + 1 - period, period);
        if (carried >= refresh) {
            sums.recentre(window);
            carried = 0;
        }
        double offset = sums.first() / divisor;
        double variance = sums.second() / divisor - offset * offset;
        if (needs_recentring(offset, variance, sums.centre())) {
            sums.recentre(window);
            carried = 0;
            offset = sums.first() / divisor;
            variance = sums.second() / divisor - offset * offset;
        }
        store(i, sums.centre() + offset, std::max(variance, 0.0));
    }
}

}  // namespace

WindowMoments rolling_moments(std::span<const double> values, std::size_t period) {
    WindowMoments result{missing_series(values.size()), missing_series(values.size())};
    for_each_window(values, period, [&](std::size_t i, double mean, double variance) {
        result.mean[i] = mean;
        result.variance[i] = variance;
    });
    return result;
}

Series rolling_variance(std::span<const double> values, std::size_t period) {
    Series result = missing_series(values.size());
    for_each_window(values, period, [&](std::size_t i, double, double variance) { result[i] = variance; });
    return result;
}

}  // namespace mirovak::indicators::window
