/*
 * Places the label of a pivot-based tool along the segment leading out of its pivot, and falls
 * back to the pivot point itself when the segment has no length.
 */
#include "mirovak/primitives/pivot_label_anchor.hpp"

#include <cmath>

#include "mirovak/primitives/text_anchors.hpp"

namespace mirovak {

std::optional<TextAnchor> pivot_label_anchor(const PrimitiveData& data, double x1, double y1,
                                             double x2, double y2) {
    if (label_text(data) == nullptr) return std::nullopt;
    const double dx = x2 - x1;
    const double dy = y2 - y1;
    // Below 0.001 px there is no direction to rotate by, so the label sits unrotated at the pivot.
    if (std::sqrt(dx * dx + dy * dy) < 0.001) return TextAnchor::make(data.color.stroke, x1, y1);
    return segment_label_anchor(data, x1, y1, x2, y2,
                                SegmentLabelRule{.start_fraction = 0.2,
                                                 .end_fraction = 0.8,
                                                 .offset_base = 5.0});
}

}  // namespace mirovak
