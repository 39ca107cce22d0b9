/*
 * Creates an ellipse from zero, one or two anchors, bypassing set_points and its minimums.
 */
#include "mirovak/primitives/shapes/ellipse.hpp"

namespace mirovak {

std::unique_ptr<Primitive> Ellipse::create(std::span<const PrimitivePoint> points,
                                           std::string_view color) {
    if (points.empty()) return std::make_unique<Ellipse>(make(color, 0, 100, 10, 5));
    const PrimitivePoint center = points[0];
    if (points.size() == 1) {
        return std::make_unique<Ellipse>(make(color, center.bar, center.price, 10, 0.05 * center.price));
    }
    // The radii are plain distances, so an edge on the centre's bar or price yields a zero radius.
    return std::make_unique<Ellipse>(make(color, center.bar, center.price,
                                          std::abs(points[1].bar - center.bar),
                                          std::abs(points[1].price - center.price)));
}

}  // namespace mirovak
