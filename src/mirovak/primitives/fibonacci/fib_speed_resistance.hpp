#pragma once
// Fibonacci speed/resistance fan: the fan's rays, always extended, at ratios
// of the move or, when reversed, at one minus each ratio.

#include <vector>

#include "mirovak/primitives/fibonacci/fib_ratios.hpp"
#include "mirovak/primitives/two_point_tool.hpp"

namespace mirovak {

class FibSpeedResistance final : public TwoPointTool<FibSpeedResistance> {
public:
    static constexpr std::string_view type_key = "fib_speed_resistance";
    static constexpr PrimitiveKind tool_kind = PrimitiveKind::Fibonacci;
    static constexpr MissingPointsRule missing_points = MissingPointsRule::Prefix;

    std::vector<double> levels = ratio_list(speed_resistance_ratios);
    bool show_labels = true;
    bool reverse = false;

    static constexpr auto level_field() { return &FibSpeedResistance::levels; }

    // None: (0, 0), (20, 10); one point P: P and P + (20, 10); otherwise the first two.
    static std::unique_ptr<Primitive> create(std::span<const PrimitivePoint> points,
                                             std::string_view color);

    FibSpeedResistance(PrimitiveData data, std::pair<PrimitivePoint, PrimitivePoint> points)
        : TwoPointTool(std::move(data), points) {}

    void render(RenderContext& context, bool selected) const override;
    // No label.
    std::optional<TextAnchor> text_anchor(const RenderContext&) const override {
        return std::nullopt;
    }
    void visit_fields(FieldVisitor& out);
};

}  // namespace mirovak
