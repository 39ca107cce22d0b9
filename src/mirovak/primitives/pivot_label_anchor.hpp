#pragma once
// The label of a tool drawn from a pivot (pitchforks, Gann fans): along the
// segment from the pivot (x1, y1) to (x2, y2) in pixels, at 0.2, 0.5 or 0.8 of
// its length for h_align Start, Center, End and font_size × 0.5 + 5 px off it,
// rotated with it (the segment label rule); at the pivot itself, unrotated,
// when the segment is shorter than 0.001 px. Absent without text content.

#include <optional>

#include "mirovak/primitives/types.hpp"

namespace mirovak {

std::optional<TextAnchor> pivot_label_anchor(const PrimitiveData& data, double x1, double y1,
                                             double x2, double y2);

}  // namespace mirovak
