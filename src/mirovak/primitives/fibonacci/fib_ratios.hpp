#pragma once
// The default level ratios of the Fibonacci tools and the bar offsets of the
// time zones. Tools that share a table name the same one.

#include <array>
#include <span>
#include <vector>

namespace mirovak {

// Retracement and channel.
inline constexpr std::array<double, 7> retracement_ratios{0.0, 0.236, 0.382, 0.5, 0.618, 0.786, 1.0};
inline constexpr std::array<double, 13> extension_ratios{
    0.0, 0.236, 0.382, 0.5, 0.618, 0.786, 1.0, 1.272, 1.618, 2.0, 2.618, 3.618, 4.236};
inline constexpr std::array<double, 11> trend_time_ratios{
    0.0, 0.236, 0.382, 0.5, 0.618, 0.786, 1.0, 1.272, 1.618, 2.0, 2.618};
// Fan and wedge.
inline constexpr std::array<double, 5> fan_ratios{0.236, 0.382, 0.5, 0.618, 0.786};
inline constexpr std::array<double, 7> speed_resistance_ratios{0.25, 0.333, 0.382, 0.5,
                                                               0.618, 0.667, 0.75};
inline constexpr std::array<double, 6> arc_ratios{0.236, 0.382, 0.5, 0.618, 0.786, 1.0};
inline constexpr std::array<double, 10> circle_ratios{0.236, 0.382, 0.5,   0.618, 0.786,
                                                      1.0,   1.272, 1.618, 2.0,   2.618};

// Bar offsets of the time zones after the start line.
inline constexpr std::array<double, 12> time_zone_offsets{1, 2, 3, 5, 8, 13, 21, 34, 55, 89, 144, 233};

inline std::vector<double> ratio_list(std::span<const double> ratios) {
    return {ratios.begin(), ratios.end()};
}

}  // namespace mirovak
