#pragma once
// Rectangle around a centre, turned by an angle; sizes in bars and price units.

#include <array>

#include "mirovak/primitives/primitive_base.hpp"

namespace mirovak {

class RotatedRectangle final : public PrimitiveBase<RotatedRectangle> {
public:
    static constexpr std::string_view type_key = "rotated_rectangle";
    static constexpr PrimitiveKind tool_kind = PrimitiveKind::Shapes;

    double center_bar = 0.0;
    double center_price = 0.0;
    double half_width = 0.0;   // bars
    double half_height = 0.0;  // price units
    double rotation = 0.0;     // degrees
    bool fill = true;
    double fill_opacity = 0.2;

    // The given geometry, filled at opacity 0.2.
    static RotatedRectangle make(std::string_view color, double center_bar, double center_price,
                                 double half_width, double half_height, double rotation);

    // None: centre (0, 100), 10 × 3; one or two: centre p0, half width 10, half
    // height 0.03 × its price; three or more: turned towards p1, halves of the
    // distances to p1 (at least 1) and p2 (at least 0.01).
    static std::unique_ptr<Primitive> create(std::span<const PrimitivePoint> points,
                                             std::string_view color);

    explicit RotatedRectangle(PrimitiveData data) : PrimitiveBase(std::move(data)) {}

    // The four corners in (bar, price): local (-w, -h), (w, -h), (w, h), (-w, h)
    // turned by `rotation` and moved to the centre.
    std::array<PrimitivePoint, 4> corners() const noexcept;

    // Centre, corner 1, corner 2.
    std::vector<PrimitivePoint> points() const override;
    // Item 0 the centre; item 1 the angle and half width (its full distance, at
    // least 1); item 2 the half height (its full distance, at least 0.01).
    void set_points(std::span<const PrimitivePoint> points) override;
    void translate(double bar_delta, double price_delta) override;

    void render(RenderContext& context, bool selected) const override;
    std::optional<TextAnchor> text_anchor(const RenderContext& context) const override;
    void visit_fields(FieldVisitor& out);
};

}  // namespace mirovak
