#pragma once
// Divergence: a dashed line between two swing points with dots at both ends
// and an arrowhead at the second pointing the way of the divergence.

#include <string>

#include "mirovak/primitives/events/event_marker.hpp"
#include "mirovak/primitives/events/event_tables.hpp"
#include "mirovak/primitives/two_point_tool.hpp"

namespace mirovak {

class Divergence final : public TwoPointTool<Divergence> {
public:
    static constexpr std::string_view type_key = "divergence";
    static constexpr PrimitiveKind tool_kind = PrimitiveKind::Events;
    static constexpr MissingPointsRule missing_points = MissingPointsRule::Prefix;

    double indicator_value1 = 0.0;
    double indicator_value2 = 0.0;
    DivergenceType divergence_type = DivergenceType::regular_bullish;
    double line_width = 2.0;
    std::string indicator_name;

    // No point: (0, 0) and (10, 0); one: it and 10 bars later at its price;
    // otherwise the first two.
    static std::unique_ptr<Primitive> create(std::span<const PrimitivePoint> points,
                                             std::string_view color);

    Divergence(PrimitiveData data, std::pair<PrimitivePoint, PrimitivePoint> points)
        : TwoPointTool(std::move(data), points) {}

    void render(RenderContext& context, bool selected) const override;
    std::optional<TextAnchor> text_anchor(const RenderContext& context) const override;
    void visit_fields(FieldVisitor& out);
};

}  // namespace mirovak
