#pragma once
// Fibonacci spiral: a golden spiral winding from the edge point in towards the
// centre, scaled by the bar and price distances between them.

#include "mirovak/primitives/primitive_base.hpp"

namespace mirovak {

class FibSpiral final : public PrimitiveBase<FibSpiral> {
public:
    static constexpr std::string_view type_key = "fib_spiral";
    static constexpr PrimitiveKind tool_kind = PrimitiveKind::Fibonacci;
    static constexpr MissingPointsRule missing_points = MissingPointsRule::Prefix;

    // Points traced along the spiral.
    static constexpr int point_count = 200;

    double center_bar = 0.0;
    double center_price = 0.0;
    double edge_bar = 0.0;
    double edge_price = 0.0;
    double rotations = 3.0;
    bool clockwise = true;
    bool flip_horizontal = false;
    bool flip_vertical = false;

    static constexpr auto anchor_fields() {
        return std::array{AnchorField<FibSpiral>{&FibSpiral::center_bar, &FibSpiral::center_price},
                          AnchorField<FibSpiral>{&FibSpiral::edge_bar, &FibSpiral::edge_price}};
    }

    // Centre and edge. None: (0, 0), (20, 10); one point P: P and P + (20, 10);
    // otherwise the first two.
    static std::unique_ptr<Primitive> create(std::span<const PrimitivePoint> points,
                                             std::string_view color);

    FibSpiral(PrimitiveData data, std::pair<PrimitivePoint, PrimitivePoint> points)
        : PrimitiveBase(std::move(data)),
          center_bar(points.first.bar),
          center_price(points.first.price),
          edge_bar(points.second.bar),
          edge_price(points.second.price) {}

    // The i-th of the traced points, in bar-price units.
    PrimitivePoint spiral_point(int index) const noexcept;

    // One unsnapped path through the traced points.
    void render(RenderContext& context, bool selected) const override;
    // Inside the box of the centre and the edge point.
    std::optional<TextAnchor> text_anchor(const RenderContext& context) const override;
    void visit_fields(FieldVisitor& out);
};

}  // namespace mirovak
