#pragma once
// Trend angle: a segment with its angle against the horizontal, as an arc and
// a label in degrees.

#include "mirovak/primitives/two_point_tool.hpp"

namespace mirovak {

class TrendAngle final : public TwoPointTool<TrendAngle> {
public:
    static constexpr std::string_view type_key = "trend_angle";
    static constexpr PrimitiveKind tool_kind = PrimitiveKind::Lines;
    static constexpr MissingPointsRule missing_points = MissingPointsRule::AllOrNothing;

    bool show_arc = true;
    bool show_label = true;

    static std::unique_ptr<Primitive> create(std::span<const PrimitivePoint> points,
                                             std::string_view color);

    TrendAngle(PrimitiveData data, std::pair<PrimitivePoint, PrimitivePoint> points)
        : TwoPointTool(std::move(data), points) {}

    void render(RenderContext& context, bool selected) const override;
    std::optional<TextAnchor> text_anchor(const RenderContext& context) const override;
    void visit_fields(FieldVisitor& out);
};

}  // namespace mirovak
