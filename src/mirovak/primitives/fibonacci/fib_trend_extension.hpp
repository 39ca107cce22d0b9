#pragma once
// Fibonacci trend extension: the zigzag p1–p2–p3 and price levels projected
// from p3 at ratios of the move p1 → p2, running to the right edge.

#include <vector>

#include "mirovak/primitives/fibonacci/fib_ratios.hpp"
#include "mirovak/primitives/three_point_tool.hpp"

namespace mirovak {

class FibTrendExtension final : public ThreePointTool<FibTrendExtension> {
public:
    static constexpr std::string_view type_key = "fib_trend_extension";
    static constexpr PrimitiveKind tool_kind = PrimitiveKind::Fibonacci;
    static constexpr MissingPointsRule missing_points = MissingPointsRule::Prefix;

    std::vector<double> levels = ratio_list(extension_ratios);
    bool show_prices = true;
    bool show_percentages = true;
    bool extend_right = true;

    static constexpr auto level_field() { return &FibTrendExtension::levels; }

    // None: (0, 0), (10, 10), (15, 5); one point P: P, P + (10, 10),
    // P + (15, 5); two: the third is the second + (5, -5); otherwise the first three.
    static std::unique_ptr<Primitive> create(std::span<const PrimitivePoint> points,
                                             std::string_view color);

    FibTrendExtension(PrimitiveData data, const std::array<PrimitivePoint, 3>& points)
        : ThreePointTool(std::move(data), points) {}

    void render(RenderContext& context, bool selected) const override;
    // No label.
    std::optional<TextAnchor> text_anchor(const RenderContext&) const override {
        return std::nullopt;
    }
    void visit_fields(FieldVisitor& out);
};

}  // namespace mirovak
