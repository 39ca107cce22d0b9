#pragma once
// Time cycles: `count` concentric ellipses around a centre, the first ring
// reaching `radius_bars` and `radius_price` from it, and a dashed vertical
// through the centre.

#include <cstdint>

#include "mirovak/primitives/primitive_base.hpp"

namespace mirovak {

class TimeCycles final : public PrimitiveBase<TimeCycles> {
public:
    static constexpr std::string_view type_key = "time_cycles";
    static constexpr PrimitiveKind tool_kind = PrimitiveKind::Measurement;

    double bar = 0.0;
    double price = 100.0;
    double radius_bars = 20.0;
    double radius_price = 5.0;
    std::uint8_t count = 5;

    // The centre from the first point ((0, 100)); the radii are the distances
    // to the second point, which defaults to 20 bars on and 1.05 × the price.
    static std::unique_ptr<Primitive> create(std::span<const PrimitivePoint> points,
                                             std::string_view color);

    explicit TimeCycles(PrimitiveData data) : PrimitiveBase(std::move(data)) {}

    // The centre and the first ring's corner.
    std::vector<PrimitivePoint> points() const override;
    // The first pair sets the centre, the second the radii as its distances
    // from the centre.
    void set_points(std::span<const PrimitivePoint> points) override;
    // Moves the centre; the radii stay.
    void translate(double bar_delta, double price_delta) override;

    void render(RenderContext& context, bool selected) const override;
    std::optional<TextAnchor> text_anchor(const RenderContext& context) const override;
    void visit_fields(FieldVisitor& out);

private:
    void set_radii_to(PrimitivePoint corner) noexcept;
};

}  // namespace mirovak
