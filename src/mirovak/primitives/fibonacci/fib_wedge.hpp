#pragma once
// Fibonacci wedge: the triangle p1, p2, p3 and a cross line per ratio between
// the points at that ratio along p1 → p2 and p1 → p3.

#include <vector>

#include "mirovak/primitives/fibonacci/fib_ratios.hpp"
#include "mirovak/primitives/three_point_tool.hpp"

namespace mirovak {

class FibWedge final : public ThreePointTool<FibWedge> {
public:
    static constexpr std::string_view type_key = "fib_wedge";
    static constexpr PrimitiveKind tool_kind = PrimitiveKind::Fibonacci;
    static constexpr MissingPointsRule missing_points = MissingPointsRule::Prefix;

    std::vector<double> levels = ratio_list(fan_ratios);
    bool show_labels = true;
    bool fill = false;
    double fill_opacity = 0.1;

    static constexpr auto level_field() { return &FibWedge::levels; }

    // None: (0, 0), (20, 10), (20, -10); one point P: P, P + (20, 10),
    // P + (20, -10); two: the third is the first + (20, -10); otherwise the first three.
    static std::unique_ptr<Primitive> create(std::span<const PrimitivePoint> points,
                                             std::string_view color);

    FibWedge(PrimitiveData data, const std::array<PrimitivePoint, 3>& points)
        : ThreePointTool(std::move(data), points) {}

    // The fill, when set, is the whole stroke text followed by the alpha in
    // upper-case digits.
    void render(RenderContext& context, bool selected) const override;
    // No label.
    std::optional<TextAnchor> text_anchor(const RenderContext&) const override {
        return std::nullopt;
    }
    void visit_fields(FieldVisitor& out);
};

}  // namespace mirovak
