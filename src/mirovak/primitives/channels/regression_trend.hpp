#pragma once
// Regression trend: the least-squares line of the closes of the bars between
// the two anchor bars, dashed, with bands at ± std_dev_mult standard
// deviations of the residuals. Without bars between them the line joins the
// two anchor points and the band's half-width comes from their prices.

#include "mirovak/primitives/two_point_tool.hpp"

namespace mirovak {

class RegressionTrend final : public TwoPointTool<RegressionTrend> {
public:
    static constexpr std::string_view type_key = "regression_trend";
    static constexpr PrimitiveKind tool_kind = PrimitiveKind::Channels;
    static constexpr MissingPointsRule missing_points = MissingPointsRule::AllOrNothing;

    double std_dev_mult = 2.0;
    bool use_upper_deviation = false;
    bool show_center = true;
    bool fill = true;
    double fill_opacity = 0.2;
    bool extend_right = false;

    // None: (0, 0), (20, 0); one point P: P and (P.bar + 20, P.price); otherwise the first two.
    static std::unique_ptr<Primitive> create(std::span<const PrimitivePoint> points,
                                             std::string_view color);

    RegressionTrend(PrimitiveData data, std::pair<PrimitivePoint, PrimitivePoint> points)
        : TwoPointTool(std::move(data), points) {}

    // Half-width of the band without bars to fit, in price units:
    // max(2 % of price1, 15 % of the price change) × std_dev_mult × 0.5.
    double band_half_width() const noexcept;

    // The centre line's prices at bar1 and bar2 and the band's half-width.
    struct CentreLine {
        double price1;
        double price2;
        double half_width;
    };
    CentreLine centre_line(const RenderContext& context) const;

    void render(RenderContext& context, bool selected) const override;
    std::optional<TextAnchor> text_anchor(const RenderContext& context) const override;
    void visit_fields(FieldVisitor& out);
};

}  // namespace mirovak
