#pragma once
// Fibonacci retracement: horizontal price levels at ratios of the move from
// p1 to p2, each with its own colour, width, style, visibility and fill, and
// a dashed diagonal from p1 to p2.

#include <vector>

#include "mirovak/primitives/fibonacci/fib_ratios.hpp"
#include "mirovak/primitives/two_point_tool.hpp"

namespace mirovak {

class FibRetracement final : public TwoPointTool<FibRetracement> {
public:
    static constexpr std::string_view type_key = "fib_retracement";
    static constexpr PrimitiveKind tool_kind = PrimitiveKind::Fibonacci;
    static constexpr MissingPointsRule missing_points = MissingPointsRule::Prefix;

    // Written as "level_configs".
    std::vector<FibLevelConfig> level_list = level_configs_from_ratios(retracement_ratios);
    bool show_prices = true;
    bool show_percentages = true;
    bool extend_left = false;
    bool extend_right = true;
    bool show_fill = false;
    double fill_opacity = 0.1;

    static constexpr auto level_field() { return &FibRetracement::level_list; }

    // None: (0, 0), (10, 0); one point P: P and (P.bar + 10, P.price); otherwise the first two.
    static std::unique_ptr<Primitive> create(std::span<const PrimitivePoint> points,
                                             std::string_view color);

    FibRetracement(PrimitiveData data, std::pair<PrimitivePoint, PrimitivePoint> points)
        : TwoPointTool(std::move(data), points) {}

    // The price at ratio r of the move: price1 + r × (price2 − price1).
    double price_at(double ratio) const noexcept { return price1 + ratio * (price2 - price1); }

    // Bands between neighbouring visible levels (in ratio order) whose lower
    // level has fill_enabled, then the visible level lines in list order, then
    // the dashed diagonal, which keeps the last level's stroke settings.
    void render(RenderContext& context, bool selected) const override;
    // Above, beside or below the two points, unrotated.
    std::optional<TextAnchor> text_anchor(const RenderContext& context) const override;
    void visit_fields(FieldVisitor& out);
};

}  // namespace mirovak
