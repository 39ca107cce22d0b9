/*
 * Creates a circle from zero, one or two anchors without going through set_points.
 */
#include "mirovak/primitives/shapes/circle.hpp"

namespace mirovak {

std::unique_ptr<Primitive> Circle::create(std::span<const PrimitivePoint> points,
                                          std::string_view color) {
    if (points.empty()) return std::make_unique<Circle>(make(color, 0, 0, 10, 0));
    const PrimitivePoint center = points[0];
    if (points.size() == 1) {
        // The price radius scales with the centre, e.g. 0.02 × 50 = 1, and a price of 0 gives a
        // price radius of 0.
        return std::make_unique<Circle>(make(color, center.bar, center.price, 10, 0.02 * center.price));
    }
    return std::make_unique<Circle>(make(color, center.bar, center.price,
                                         std::max(std::abs(points[1].bar - center.bar), 1.0),
                                         std::max(std::abs(points[1].price - center.price), 1.0)));
}

}  // namespace mirovak
