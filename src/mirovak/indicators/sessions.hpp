#pragma once
// Trading sessions from bar timestamps: intraday bars group into UTC days,
// daily or longer bars are each a session of their own.

#include <cstddef>
#include <cstdint>
#include <span>

namespace mirovak::indicators {

inline constexpr std::int64_t seconds_per_day = 86400;

// The UTC day number of a timestamp, rounded down for times before 1970.
constexpr std::int64_t utc_day(std::int64_t timestamp) noexcept {
    const std::int64_t day = timestamp / seconds_per_day;
    return timestamp % seconds_per_day < 0 ? day - 1 : day;
}

// True when the median spacing of consecutive timestamps is under one day.
// Fewer than two bars have no spacing and count as daily.
bool is_intraday(std::span<const std::int64_t> timestamps);

// Whether bar i > 0 opens a new session: where the UTC day changes for
// intraday bars, at every bar otherwise.
inline bool opens_session(std::span<const std::int64_t> timestamps, std::size_t i, bool intraday) noexcept {
    return !intraday || utc_day(timestamps[i]) != utc_day(timestamps[i - 1]);
}

}  // namespace mirovak::indicators
