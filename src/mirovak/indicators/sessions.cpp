#include "mirovak/indicators/sessions.hpp"

#include <limits>

namespace mirovak::indicators {

namespace {

// b - a, saturated: timestamps are unvalidated and may lie at both ends of the range.
std::int64_t spacing(std::int64_t a, std::int64_t b) noexcept {
    std::int64_t difference = 0;
    if (!__builtin_sub_overflow(b, a, &difference)) return difference;
    return b > a ? std::numeric_limits<std::int64_t>::max() : std::numeric_limits<std::int64_t>::min();
}

}  // namespace

bool is_intraday(std::span<const std::int64_t> timestamps) {
    if (timestamps.size() < 2) return false;
    // The lower median of the m spacings is under a day exactly when more
    // than (m - 1) / 2 of them are: a count, without sorting.
    std::size_t shorter = 0;
    for (std::size_t i = 1; i < timestamps.size(); ++i) {
        shorter += spacing(timestamps[i - 1], timestamps[i]) < seconds_per_day ? 1 : 0;
    }
    return shorter > (timestamps.size() - 2) / 2;
}

}  // namespace mirovak::indicators
