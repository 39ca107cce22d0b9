#pragma once
// Fibonacci circles: ellipses around a centre point whose radii are ratios of
// the pixel distances from the centre to an edge point.

#include <vector>

#include "mirovak/primitives/fibonacci/fib_ratios.hpp"
#include "mirovak/primitives/primitive_base.hpp"

namespace mirovak {

class FibCircles final : public PrimitiveBase<FibCircles> {
public:
    static constexpr std::string_view type_key = "fib_circles";
    static constexpr PrimitiveKind tool_kind = PrimitiveKind::Fibonacci;
    static constexpr MissingPointsRule missing_points = MissingPointsRule::Prefix;

    double center_bar = 0.0;
    double center_price = 0.0;
    double edge_bar = 0.0;
    double edge_price = 0.0;
    std::vector<double> levels = ratio_list(circle_ratios);
    bool show_labels = true;

    static constexpr auto anchor_fields() {
        return std::array{AnchorField<FibCircles>{&FibCircles::center_bar, &FibCircles::center_price},
                          AnchorField<FibCircles>{&FibCircles::edge_bar, &FibCircles::edge_price}};
    }
    static constexpr auto level_field() { return &FibCircles::levels; }

    // Centre and edge. None: (0, 0), (20, 10); one point P: P and P + (20, 10);
    // otherwise the first two.
    static std::unique_ptr<Primitive> create(std::span<const PrimitivePoint> points,
                                             std::string_view color);

    FibCircles(PrimitiveData data, std::pair<PrimitivePoint, PrimitivePoint> points)
        : PrimitiveBase(std::move(data)),
          center_bar(points.first.bar),
          center_price(points.first.price),
          edge_bar(points.second.bar),
          edge_price(points.second.price) {}

    // Unsnapped curves.
    void render(RenderContext& context, bool selected) const override;
    // Inside the box of the centre and the edge point.
    std::optional<TextAnchor> text_anchor(const RenderContext& context) const override;
    void visit_fields(FieldVisitor& out);
};

}  // namespace mirovak
