#pragma once
// Fibonacci channel: lines parallel to the base line p1–p2, moved towards p3
// by each ratio of the perpendicular offset from the base line to p3.

#include <vector>

#include "mirovak/primitives/fibonacci/fib_ratios.hpp"
#include "mirovak/primitives/three_point_tool.hpp"

namespace mirovak {

class FibChannel final : public ThreePointTool<FibChannel> {
public:
    static constexpr std::string_view type_key = "fib_channel";
    static constexpr PrimitiveKind tool_kind = PrimitiveKind::Fibonacci;
    static constexpr MissingPointsRule missing_points = MissingPointsRule::Prefix;

    std::vector<double> levels = ratio_list(retracement_ratios);
    bool show_prices = true;
    bool extend = true;

    static constexpr auto level_field() { return &FibChannel::levels; }

    // None: (0, 0), (20, 10), (0, 20); one point P: P, P + (20, 10),
    // P + (0, 20); two: the third is the first + (0, 20); otherwise the first three.
    static std::unique_ptr<Primitive> create(std::span<const PrimitivePoint> points,
                                             std::string_view color);

    FibChannel(PrimitiveData data, const std::array<PrimitivePoint, 3>& points)
        : ThreePointTool(std::move(data), points) {}

    // Offset from the base line to p3 in bar-price units, perpendicular to the
    // base; (0, price3 − price1) when p1 and p2 coincide.
    PrimitivePoint offset_to_third() const noexcept;

    void render(RenderContext& context, bool selected) const override;
    // Inside the three points: 10 px in from the smallest or largest
    // coordinate, or at their mean.
    std::optional<TextAnchor> text_anchor(const RenderContext& context) const override;
    void visit_fields(FieldVisitor& out);
};

}  // namespace mirovak
