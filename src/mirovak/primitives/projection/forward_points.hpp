#pragma once
// The factory rule of the forecast and the projection: no point gives (0, 100)
// to (20, 110); one point reaches 20 bars and 10 price units beyond itself;
// otherwise the first two.

#include <span>
#include <utility>

#include "mirovak/primitives/types.hpp"

namespace mirovak {

inline std::pair<PrimitivePoint, PrimitivePoint> forward_points(
    std::span<const PrimitivePoint> points) noexcept {
    const PrimitivePoint first = points.empty() ? PrimitivePoint{0.0, 100.0} : points[0];
    if (points.size() >= 2) return {first, points[1]};
    return {first, {first.bar + 20.0, first.price + 10.0}};
}

}  // namespace mirovak
