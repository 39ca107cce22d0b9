/*
 * Declares the forecast tool, a two-point tool of the projection kind registered as "forecast".
 * Its missing points follow the prefix rule, and visit_fields writes its two flags next to the
 * points.
 */
#pragma once
// Forecast: a ray from the first point through the second to the right edge.

#include "mirovak/primitives/two_point_tool.hpp"

namespace mirovak {

class Forecast final : public TwoPointTool<Forecast> {
public:
    static constexpr std::string_view type_key = "forecast";
    static constexpr PrimitiveKind tool_kind = PrimitiveKind::Projection;
    static constexpr MissingPointsRule missing_points = MissingPointsRule::Prefix;

    bool show_percentage = true;
    bool show_price = true;

    static std::unique_ptr<Primitive> create(std::span<const PrimitivePoint> points,
                                             std::string_view color);

    // Takes the point pair that forward_points produces in create.
    Forecast(PrimitiveData data, std::pair<PrimitivePoint, PrimitivePoint> points)
        : TwoPointTool(std::move(data), points) {}

    void render(RenderContext& context, bool selected) const override;
    std::optional<TextAnchor> text_anchor(const RenderContext& context) const override;
    void visit_fields(FieldVisitor& out);
};

}  // namespace mirovak
