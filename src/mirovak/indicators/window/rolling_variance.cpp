#include "mirovak/indicators/window/rolling_variance.hpp"

#include <algorithm>
#include <cmath>

#include "mirovak/indicators/window/rolling_sum.hpp"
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

bool needs_recentring(double offset, double variance, double centre) noexcept {
    return offset * offset > worst_spread * variance && std::abs(offset) > negligible_offset * std::abs(centre);
}

class CentredSums {
public:
    void add(double value) noexcept {
        const double deviation = value - centre_;
        first_.add(deviation);
        second_.add(deviation * deviation);
    }
    void remove(double value) noexcept {
        const double deviation = value - centre_;
        first_.add(-deviation);
        second_.add(-(deviation * deviation));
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
        first_.reset();
        second_.reset();
        for (double value : window) add(value);
    }
    double centre() const noexcept { return centre_; }
    double first() const noexcept { return first_.value(); }
    double second() const noexcept { return second_.value(); }

private:
    double centre_ = 0.0;
    CompensatedSum first_;
    CompensatedSum second_;
};

}  // namespace

WindowMoments rolling_moments(std::span<const double> values, std::size_t period) {
    const std::size_t size = values.size();
    WindowMoments result{missing_series(size), missing_series(size)};
    if (period == 0 || size < period) return result;
    const double divisor = static_cast<double>(period);
    CentredSums sums;
    std::size_t unusable = 0;
    bool centred = false;  // the sums were taken around this window's neighbourhood
    for (std::size_t i = 0; i < size; ++i) {
        if (usable(values[i])) {
            sums.add(values[i]);
        } else {
            ++unusable;
            centred = false;
        }
        if (i >= period) {
            const double leaving = values[i - period];
            if (usable(leaving)) {
                sums.remove(leaving);
            } else {
                --unusable;
            }
        }
        if (i + 1 < period || unusable != 0) continue;
        const std::span<const double> window = values.subspan(i + 1 - period, period);
        if (!centred) {
            sums.recentre(window);
            centred = true;
        }
        double offset = sums.first() / divisor;
        double variance = sums.second() / divisor - offset * offset;
        if (needs_recentring(offset, variance, sums.centre())) {
            sums.recentre(window);
            offset = sums.first() / divisor;
            variance = sums.second() / divisor - offset * offset;
        }
        result.mean[i] = sums.centre() + offset;
        result.variance[i] = std::max(variance, 0.0);
    }
    return result;
}

}  // namespace mirovak::indicators::window
