#pragma once
// Classic floor pivot points from the previous session.

#include <cstdint>
#include <span>
#include <utility>

#include "mirovak/indicators/series.hpp"

namespace mirovak::indicators {

struct PivotSeries {
    Series pivot;
    Series r1;
    Series r2;
    Series r3;
    Series s1;
    Series s2;
    Series s3;
};

inline Lines to_lines(PivotSeries levels) {
    return {std::move(levels.pivot), std::move(levels.r1), std::move(levels.r2), std::move(levels.r3),
            std::move(levels.s1),    std::move(levels.s2), std::move(levels.s3)};
}

// Levels from the previous session's high H (highest high), low L (lowest
// low) and close C (last close): PP = (H + L + C) / 3, R1 = 2PP - L,
// S1 = 2PP - H, R2 = PP + (H - L), S2 = PP - (H - L), R3 = H + 2(PP - L),
// S3 = L - 2(H - PP). Sessions are UTC days for intraday bars and single bars
// otherwise (see sessions.hpp); every bar of a session holds the same levels,
// and the first session has none. NaN prices are left out of H and L.
PivotSeries pivot_points(std::span<const double> highs, std::span<const double> lows,
                         std::span<const double> closes, std::span<const std::int64_t> timestamps);

}  // namespace mirovak::indicators
