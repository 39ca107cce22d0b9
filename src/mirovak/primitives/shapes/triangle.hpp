#pragma once
// Triangle through three points, filled with a translucent stroke colour.

#include <array>

#include "mirovak/primitives/primitive_base.hpp"

namespace mirovak {

class Triangle final : public PrimitiveBase<Triangle> {
public:
    static constexpr std::string_view type_key = "triangle";
    static constexpr PrimitiveKind tool_kind = PrimitiveKind::Shapes;
    static constexpr MissingPointsRule missing_points = MissingPointsRule::Prefix;

    double bar1 = 0.0;
    double price1 = 0.0;
    double bar2 = 0.0;
    double price2 = 0.0;
    double bar3 = 0.0;
    double price3 = 0.0;
    bool fill = true;
    double fill_opacity = 0.2;

    static constexpr auto anchor_fields() {
        return std::array{AnchorField<Triangle>{&Triangle::bar1, &Triangle::price1},
                          AnchorField<Triangle>{&Triangle::bar2, &Triangle::price2},
                          AnchorField<Triangle>{&Triangle::bar3, &Triangle::price3}};
    }

    // None: (0, 100), (10, 105), (5, 95); missing vertices follow the first:
    // (bar + 10, 1.05 × price) and (bar + 5, 0.95 × price).
    static std::unique_ptr<Primitive> create(std::span<const PrimitivePoint> points,
                                             std::string_view color);

    Triangle(PrimitiveData data, const std::array<PrimitivePoint, 3>& vertices);

    void render(RenderContext& context, bool selected) const override;
    // Box rule, but the centre is the mean of the vertices.
    std::optional<TextAnchor> text_anchor(const RenderContext& context) const override;
    void visit_fields(FieldVisitor& out);
};

}  // namespace mirovak
