#pragma once
// Ellipse: radii from the distance between centre and edge, as given.

#include "mirovak/primitives/shapes/elliptic_shape.hpp"

namespace mirovak {

class Ellipse final : public EllipticShape<Ellipse> {
public:
    static constexpr std::string_view type_key = "ellipse";
    static constexpr std::string_view bar_radius_key = "radius_bar";
    static constexpr double least_radius_price = 0.01;

    // None: centre (0, 100), radii 10 bars and 5; one: centre p0, radii 10
    // bars and 0.05 × its price; otherwise the distances to p1, no minimum.
    static std::unique_ptr<Primitive> create(std::span<const PrimitivePoint> points,
                                             std::string_view color);

    using EllipticShape::EllipticShape;
};

}  // namespace mirovak
