/*
 * Ray tool: a two-point tool whose drawing continues past the second point. Its points and their
 * serialisation come from TwoPointTool.
 */
#pragma once
// Ray: from the first point through the second, past the edge of the drawing area.

#include "mirovak/primitives/two_point_tool.hpp"

namespace mirovak {

class Ray final : public TwoPointTool<Ray> {
public:
    static constexpr std::string_view type_key = "ray";
    static constexpr PrimitiveKind tool_kind = PrimitiveKind::Lines;
    static constexpr MissingPointsRule missing_points = MissingPointsRule::AllOrNothing;

    static std::unique_ptr<Primitive> create(std::span<const PrimitivePoint> points,
                                             std::string_view color);

    // create builds the point pair with two_points_or_repeat and a default width of 2.
    Ray(PrimitiveData data, std::pair<PrimitivePoint, PrimitivePoint> points)
        : TwoPointTool(std::move(data), points) {}

    void render(RenderContext& context, bool selected) const override;
    std::optional<TextAnchor> text_anchor(const RenderContext& context) const override;
    // Only the two points are serialised, because the ray has no extra fields.
    void visit_fields(FieldVisitor& out) { visit_points(out); }
};

}  // namespace mirovak
