#pragma once
// Fibonacci trend time: a dashed diagonal from p1 to p2 and vertical lines at
// ratios of its bar span.

#include <vector>

#include "mirovak/primitives/fibonacci/fib_ratios.hpp"
#include "mirovak/primitives/two_point_tool.hpp"

namespace mirovak {

class FibTrendTime final : public TwoPointTool<FibTrendTime> {
public:
    static constexpr std::string_view type_key = "fib_trend_time";
    static constexpr PrimitiveKind tool_kind = PrimitiveKind::Fibonacci;
    static constexpr MissingPointsRule missing_points = MissingPointsRule::Prefix;

    std::vector<double> levels = ratio_list(trend_time_ratios);
    bool show_labels = true;

    static constexpr auto level_field() { return &FibTrendTime::levels; }

    // None: (0, 0), (20, 0); one point P: P and (P.bar + 20, P.price);
    // otherwise the first two (a third is ignored).
    static std::unique_ptr<Primitive> create(std::span<const PrimitivePoint> points,
                                             std::string_view color);

    FibTrendTime(PrimitiveData data, std::pair<PrimitivePoint, PrimitivePoint> points)
        : TwoPointTool(std::move(data), points) {}

    void render(RenderContext& context, bool selected) const override;
    // No label.
    std::optional<TextAnchor> text_anchor(const RenderContext&) const override {
        return std::nullopt;
    }
    void visit_fields(FieldVisitor& out);
};

}  // namespace mirovak
