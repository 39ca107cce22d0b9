#pragma once
// Trend line: a segment between two points, optionally extended to the edges.

#include "mirovak/primitives/lines/line_geometry.hpp"
#include "mirovak/primitives/two_point_tool.hpp"

namespace mirovak {

class TrendLine final : public TwoPointTool<TrendLine> {
public:
    static constexpr std::string_view type_key = "trend_line";
    static constexpr PrimitiveKind tool_kind = PrimitiveKind::Lines;
    static constexpr MissingPointsRule missing_points = MissingPointsRule::AllOrNothing;

    ExtendMode extend = ExtendMode::None;
    bool show_price_labels = false;

    // None: both points (0, 0); one: both equal to it; otherwise the first two.
    static std::unique_ptr<Primitive> create(std::span<const PrimitivePoint> points,
                                             std::string_view color);

    TrendLine(PrimitiveData data, std::pair<PrimitivePoint, PrimitivePoint> points)
        : TwoPointTool(std::move(data), points) {}

    void render(RenderContext& context, bool selected) const override;
    std::optional<TextAnchor> text_anchor(const RenderContext& context) const override;
    void visit_fields(FieldVisitor& out);
};

}  // namespace mirovak
