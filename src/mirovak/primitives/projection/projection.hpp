#pragma once
// Projection: a base segment and, optionally, ratio levels of its price move
// drawn from the second point to the right edge.

#include "mirovak/primitives/two_point_tool.hpp"

namespace mirovak {

class Projection final : public TwoPointTool<Projection> {
public:
    static constexpr std::string_view type_key = "projection";
    static constexpr PrimitiveKind tool_kind = PrimitiveKind::Projection;
    static constexpr MissingPointsRule missing_points = MissingPointsRule::Prefix;

    // Fractions of the move from the first price to the second, in drawing order.
    static constexpr std::array<double, 10> level_ratios{0.0,   0.236, 0.382, 0.5,   0.618,
                                                          0.786, 1.0,   1.272, 1.618, 2.0};

    bool show_labels = true;
    bool show_levels = true;

    static std::unique_ptr<Primitive> create(std::span<const PrimitivePoint> points,
                                             std::string_view color);

    Projection(PrimitiveData data, std::pair<PrimitivePoint, PrimitivePoint> points)
        : TwoPointTool(std::move(data), points) {}

    void render(RenderContext& context, bool selected) const override;
    std::optional<TextAnchor> text_anchor(const RenderContext&) const override {
        return std::nullopt;
    }
    void visit_fields(FieldVisitor& out);
};

}  // namespace mirovak
