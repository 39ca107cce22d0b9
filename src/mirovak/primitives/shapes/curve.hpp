#pragma once
// Curve: a quadratic Bézier segment from start to end, bent by a control point.

#include <array>

#include "mirovak/primitives/primitive_base.hpp"

namespace mirovak {

class Curve final : public PrimitiveBase<Curve> {
public:
    static constexpr std::string_view type_key = "curve";
    static constexpr PrimitiveKind tool_kind = PrimitiveKind::Shapes;
    static constexpr MissingPointsRule missing_points = MissingPointsRule::Prefix;

    double start_bar = 0.0;
    double start_price = 0.0;
    double control_bar = 0.0;
    double control_price = 0.0;
    double end_bar = 0.0;
    double end_price = 0.0;

    // Start, control, end.
    static constexpr auto anchor_fields() {
        return std::array{AnchorField<Curve>{&Curve::start_bar, &Curve::start_price},
                          AnchorField<Curve>{&Curve::control_bar, &Curve::control_price},
                          AnchorField<Curve>{&Curve::end_bar, &Curve::end_price}};
    }

    // Start p0, or (0, 100); end p1, or 20 bars after the start at its price;
    // control p2, or the default control.
    static std::unique_ptr<Primitive> create(std::span<const PrimitivePoint> points,
                                             std::string_view color);

    explicit Curve(PrimitiveData data) : PrimitiveBase(std::move(data)) {}

    // The control above the middle of start and end by 0.3 × their price gap.
    void reset_control() noexcept;

    // Item 0 the start; item 1 the end, resetting the control; item 2 the control.
    void set_points(std::span<const PrimitivePoint> points) override;

    void render(RenderContext& context, bool selected) const override;
    // The curve's own midpoint (parameter 0.5).
    std::optional<TextAnchor> text_anchor(const RenderContext& context) const override;
    void visit_fields(FieldVisitor& out);
};

}  // namespace mirovak
