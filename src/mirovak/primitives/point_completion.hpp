#pragma once
// How factories complete a short point list: the given points are taken from
// the front, and each missing one is derived from an earlier anchor moved by a
// fixed offset (an empty list starts from (0, 0)).
//
//     // none: (0, 0), (10, 10), (10, -10); one point P: P, P + (10, 10), P + (10, -10)
//     three_anchors(points, {10, 10}, {0, {10, -10}});

#include <array>
#include <cstddef>
#include <span>
#include <utility>

#include "mirovak/primitives/types.hpp"

namespace mirovak {

inline PrimitivePoint offset_point(PrimitivePoint point, PrimitivePoint offset) noexcept {
    return {point.bar + offset.bar, point.price + offset.price};
}

// A missing anchor: the anchor at index `from` (0 or 1) moved by `offset`.
struct DerivedAnchor {
    std::size_t from = 0;
    PrimitivePoint offset;
};

// The first two points; a missing second one is the first moved by `offset`.
inline std::pair<PrimitivePoint, PrimitivePoint> two_anchors(std::span<const PrimitivePoint> points,
                                                             PrimitivePoint offset) noexcept {
    const PrimitivePoint first = points.empty() ? PrimitivePoint{} : points[0];
    return {first, points.size() > 1 ? points[1] : offset_point(first, offset)};
}

// The first three points; a missing second one is the first moved by
// `second_offset`, a missing third one follows `third`.
inline std::array<PrimitivePoint, 3> three_anchors(std::span<const PrimitivePoint> points,
                                                   PrimitivePoint second_offset,
                                                   DerivedAnchor third) noexcept {
    const auto [first, second] = two_anchors(points, second_offset);
    std::array<PrimitivePoint, 3> anchors{first, second, {}};
    anchors[2] = points.size() > 2 ? points[2]
                                   : offset_point(anchors[third.from < 2 ? third.from : 0],
                                                  third.offset);
    return anchors;
}

}  // namespace mirovak
