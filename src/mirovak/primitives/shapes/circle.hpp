#pragma once
// Circle: radii from the distance between centre and edge, each at least 1.

#include "mirovak/primitives/shapes/elliptic_shape.hpp"

namespace mirovak {

class Circle final : public EllipticShape<Circle> {
public:
    static constexpr std::string_view type_key = "circle";
    static constexpr std::string_view bar_radius_key = "radius_bars";
    static constexpr double least_radius_price = 1.0;

    // None: centre (0, 0), radii 10 bars and 0; one: centre p0, radii 10 bars
    // and 0.02 × its price; otherwise the distances to p1, each at least 1.
    static std::unique_ptr<Primitive> create(std::span<const PrimitivePoint> points,
                                             std::string_view color);

    using EllipticShape::EllipticShape;
};

}  // namespace mirovak
