#pragma once
// Arc of a circle around a centre, its radius in bars, its angles in degrees.

#include "mirovak/primitives/primitive_base.hpp"

namespace mirovak {

class Arc final : public PrimitiveBase<Arc> {
public:
    static constexpr std::string_view type_key = "arc";
    static constexpr PrimitiveKind tool_kind = PrimitiveKind::Shapes;

    double center_bar = 0.0;
    double center_price = 0.0;
    double radius_bars = 10.0;
    double start_angle = 0.0;
    double end_angle = 180.0;

    // None: centre (0, 100); one: centre p0 (radius 10, 0 to 180 degrees);
    // two: radius the bar distance to p1 (at least 1); three: the end angle
    // points at p2.
    static std::unique_ptr<Primitive> create(std::span<const PrimitivePoint> points,
                                             std::string_view color);

    explicit Arc(PrimitiveData data) : PrimitiveBase(std::move(data)) {}

    // Centre, then the centre moved by radius × cos of the start and of the end
    // angle along the bar axis.
    std::vector<PrimitivePoint> points() const override;
    // Item 0 the centre; item 1 the radius (start angle back to 0); item 2 the
    // end angle.
    void set_points(std::span<const PrimitivePoint> points) override;
    void translate(double bar_delta, double price_delta) override;

    void render(RenderContext& context, bool selected) const override;
    std::optional<TextAnchor> text_anchor(const RenderContext& context) const override;
    void visit_fields(FieldVisitor& out);
};

}  // namespace mirovak
