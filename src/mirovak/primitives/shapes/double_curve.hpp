#pragma once
// Double curve: a cubic Bézier segment from start to end with two control points.

#include <array>

#include "mirovak/primitives/primitive_base.hpp"

namespace mirovak {

class DoubleCurve final : public PrimitiveBase<DoubleCurve> {
public:
    static constexpr std::string_view type_key = "double_curve";
    static constexpr PrimitiveKind tool_kind = PrimitiveKind::Shapes;
    static constexpr MissingPointsRule missing_points = MissingPointsRule::Prefix;

    double start_bar = 0.0;
    double start_price = 0.0;
    double control1_bar = 0.0;
    double control1_price = 0.0;
    double control2_bar = 0.0;
    double control2_price = 0.0;
    double end_bar = 0.0;
    double end_price = 0.0;

    // Start, end, control 1, control 2.
    static constexpr auto anchor_fields() {
        using Field = AnchorField<DoubleCurve>;
        return std::array{Field{&DoubleCurve::start_bar, &DoubleCurve::start_price},
                          Field{&DoubleCurve::end_bar, &DoubleCurve::end_price},
                          Field{&DoubleCurve::control1_bar, &DoubleCurve::control1_price},
                          Field{&DoubleCurve::control2_bar, &DoubleCurve::control2_price}};
    }

    // Start p0, or (0, 100); end p1, or 30 bars after the start at its price;
    // controls p2 and p3, or at a third and two thirds of the way, 0.3 × the
    // price gap above the start and below the end.
    static std::unique_ptr<Primitive> create(std::span<const PrimitivePoint> points,
                                             std::string_view color);

    explicit DoubleCurve(PrimitiveData data) : PrimitiveBase(std::move(data)) {}

    // Item 0 the start; item 1 the end, resetting both controls (half the
    // price gap above the start and below the end); items 2 and 3 the controls.
    void set_points(std::span<const PrimitivePoint> points) override;

    void render(RenderContext& context, bool selected) const override;
    // The curve's own midpoint (parameter 0.5).
    std::optional<TextAnchor> text_anchor(const RenderContext& context) const override;
    void visit_fields(FieldVisitor& out);
};

}  // namespace mirovak
