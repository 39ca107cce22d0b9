#pragma once
// Fibonacci arcs: half-ellipses (or whole ones) around p2, shaped by the pixel
// distances from p1 to p2, bulging back over the move so that the arc of each
// ratio crosses it at that ratio of the way from p2 to p1.

#include <vector>

#include "mirovak/primitives/fibonacci/fib_ratios.hpp"
#include "mirovak/primitives/two_point_tool.hpp"

namespace mirovak {

class FibArcs final : public TwoPointTool<FibArcs> {
public:
    static constexpr std::string_view type_key = "fib_arcs";
    static constexpr PrimitiveKind tool_kind = PrimitiveKind::Fibonacci;
    static constexpr MissingPointsRule missing_points = MissingPointsRule::Prefix;

    std::vector<double> levels = ratio_list(arc_ratios);
    bool show_labels = true;
    bool full_circle = false;

    static constexpr auto level_field() { return &FibArcs::levels; }

    // None: (0, 0), (20, 10); one point P: P and P + (20, 10); otherwise the first two.
    static std::unique_ptr<Primitive> create(std::span<const PrimitivePoint> points,
                                             std::string_view color);

    FibArcs(PrimitiveData data, std::pair<PrimitivePoint, PrimitivePoint> points)
        : TwoPointTool(std::move(data), points) {}

    void render(RenderContext& context, bool selected) const override;
    // Inside the box of the two points.
    std::optional<TextAnchor> text_anchor(const RenderContext& context) const override;
    void visit_fields(FieldVisitor& out);
};

}  // namespace mirovak
