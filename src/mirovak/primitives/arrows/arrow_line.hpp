#pragma once
// Arrow line: a segment with a filled arrowhead at its end, its start, both
// or neither.

#include "mirovak/primitives/two_point_tool.hpp"

namespace mirovak {

class ArrowLine final : public TwoPointTool<ArrowLine> {
public:
    static constexpr std::string_view type_key = "arrow_line";
    static constexpr PrimitiveKind tool_kind = PrimitiveKind::Annotations;
    static constexpr MissingPointsRule missing_points = MissingPointsRule::Prefix;

    bool arrow_start = false;
    bool arrow_end = true;
    double arrow_size = 12.0;  // head length in pixels

    // None: (0, 0) to (10, 0); one: p0 to 10 bars after it; otherwise p0 to p1.
    static std::unique_ptr<Primitive> create(std::span<const PrimitivePoint> points,
                                             std::string_view color);

    ArrowLine(PrimitiveData data, std::pair<PrimitivePoint, PrimitivePoint> points)
        : TwoPointTool(std::move(data), points) {}

    void render(RenderContext& context, bool selected) const override;
    // At the middle, across the segment, turned with it.
    std::optional<TextAnchor> text_anchor(const RenderContext& context) const override;
    void visit_fields(FieldVisitor& out);
};

}  // namespace mirovak
