#pragma once
// Rectangle between two opposite corners, filled with a translucent stroke colour.

#include "mirovak/primitives/two_point_tool.hpp"

namespace mirovak {

class Rectangle final : public TwoPointTool<Rectangle> {
public:
    static constexpr std::string_view type_key = "rectangle";
    static constexpr PrimitiveKind tool_kind = PrimitiveKind::Shapes;
    static constexpr MissingPointsRule missing_points = MissingPointsRule::AllOrNothing;

    bool fill = true;
    double fill_opacity = 0.2;
    double border_radius = 0.0;  // kept for hosts; corners are drawn square

    // None: (0, 0) and (10, 0); one: the second corner 10 bars on at 1.05 × its
    // price; otherwise the first two.
    static std::unique_ptr<Primitive> create(std::span<const PrimitivePoint> points,
                                             std::string_view color);

    Rectangle(PrimitiveData data, std::pair<PrimitivePoint, PrimitivePoint> corners)
        : TwoPointTool(std::move(data), corners) {}

    void render(RenderContext& context, bool selected) const override;
    std::optional<TextAnchor> text_anchor(const RenderContext& context) const override;
    void visit_fields(FieldVisitor& out);
};

}  // namespace mirovak
