#pragma once
// Fibonacci fan: rays from p1 through the price levels at each ratio of the
// move p1 → p2, taken on the vertical through p2.

#include <vector>

#include "mirovak/primitives/fibonacci/fib_ratios.hpp"
#include "mirovak/primitives/two_point_tool.hpp"

namespace mirovak {

class FibFan final : public TwoPointTool<FibFan> {
public:
    static constexpr std::string_view type_key = "fib_fan";
    static constexpr PrimitiveKind tool_kind = PrimitiveKind::Fibonacci;
    static constexpr MissingPointsRule missing_points = MissingPointsRule::Prefix;

    std::vector<double> levels = ratio_list(fan_ratios);
    bool show_labels = true;
    bool extend = true;

    static constexpr auto level_field() { return &FibFan::levels; }

    // None: (0, 0), (20, 10); one point P: P and P + (20, 10); otherwise the first two.
    static std::unique_ptr<Primitive> create(std::span<const PrimitivePoint> points,
                                             std::string_view color);

    FibFan(PrimitiveData data, std::pair<PrimitivePoint, PrimitivePoint> points)
        : TwoPointTool(std::move(data), points) {}

    void render(RenderContext& context, bool selected) const override;
    // Inside the box of the two points, rotated with p1 → p2 (unfolded).
    std::optional<TextAnchor> text_anchor(const RenderContext& context) const override;
    void visit_fields(FieldVisitor& out);
};

}  // namespace mirovak
