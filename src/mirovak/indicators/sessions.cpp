#include "mirovak/indicators/sessions.hpp"

#include <algorithm>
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
    std::vector<std::int64_t> spacings;
    spacings.reserve(timestamps.size() - 1);
    for (std::size_t i = 1; i < timestamps.size(); ++i) spacings.push_back(spacing(timestamps[i - 1], timestamps[i]));
    // The lower median; nth_element keeps this O(n).
    const auto middle = spacings.begin() + static_cast<std::ptrdiff_t>((spacings.size() - 1) / 2);
    std::nth_element(spacings.begin(), middle, spacings.end());
    return *middle < seconds_per_day;
}

std::vector<std::size_t> session_starts(std::span<const std::int64_t> timestamps) {
    std::vector<std::size_t> starts;
    if (timestamps.empty()) return starts;
    starts.push_back(0);
    const bool by_day = is_intraday(timestamps);
    for (std::size_t i = 1; i < timestamps.size(); ++i) {
        if (!by_day || utc_day(timestamps[i]) != utc_day(timestamps[i - 1])) starts.push_back(i);
    }
    return starts;
}

}  // namespace mirovak::indicators
