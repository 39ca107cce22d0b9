#pragma once
// Gann fan: nine rays from p1 at the classic Gann slopes, measured over 100
// bars and scaled by the steepness of p1–p2 in bar-price units, opening
// towards p2.

#include <array>
#include <string_view>

#include "mirovak/primitives/two_point_tool.hpp"

namespace mirovak {

// A ray of the fan: its label and its price rise per bar relative to the base slope.
struct GannSlope {
    std::string_view name;
    double ratio;
};

// Note 0.333, not one third.
inline constexpr std::array<GannSlope, 9> gann_fan_slopes{{
    {"8x1", 8.0},
    {"4x1", 4.0},
    {"3x1", 3.0},
    {"2x1", 2.0},
    {"1x1", 1.0},
    {"1x2", 0.5},
    {"1x3", 0.333},
    {"1x4", 0.25},
    {"1x8", 0.125},
}};

class GannFan final : public TwoPointTool<GannFan> {
public:
    static constexpr std::string_view type_key = "gann_fan";
    static constexpr PrimitiveKind tool_kind = PrimitiveKind::Gann;
    static constexpr MissingPointsRule missing_points = MissingPointsRule::Prefix;

    bool show_labels = true;
    bool extend = true;
    // Whether the rays rise when p2 lies level with p1; otherwise p2 decides.
    bool upward = true;

    // None: (0, 0), (20, 20); one point P: P and P + (20, 20); otherwise the first two.
    static std::unique_ptr<Primitive> create(std::span<const PrimitivePoint> points,
                                             std::string_view color);

    GannFan(PrimitiveData data, std::pair<PrimitivePoint, PrimitivePoint> points)
        : TwoPointTool(std::move(data), points) {}

    // Price change per 100 bars of p1–p2 (100 when both share the bar).
    double base_slope() const noexcept;
    // Whether the rays rise: p2 above p1, or level with it and `upward`.
    bool rises() const noexcept;
    // Where the ray of a slope aims: 100 bars from p1 towards p2's side
    // (right unless p2 lies left), rising or falling as `rises` says. The
    // 1x1 ray passes through p2.
    PrimitivePoint ray_target(const GannSlope& slope) const noexcept;

    // Extended rays run 2 × (chart width + height) from p1.
    void render(RenderContext& context, bool selected) const override;
    // Along p1 → p2 (pivot_label_anchor).
    std::optional<TextAnchor> text_anchor(const RenderContext& context) const override;
    void visit_fields(FieldVisitor& out);
};

}  // namespace mirovak
