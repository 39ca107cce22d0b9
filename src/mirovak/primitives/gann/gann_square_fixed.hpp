#pragma once
// Gann square of fixed size: a box of bar_size × price_size around a centre
// point, with its diagonals and centre cross.

#include <vector>

#include "mirovak/primitives/primitive_base.hpp"

namespace mirovak {

class GannSquareFixed final : public PrimitiveBase<GannSquareFixed> {
public:
    static constexpr std::string_view type_key = "gann_square_fixed";
    static constexpr PrimitiveKind tool_kind = PrimitiveKind::Gann;

    double center_bar = 0.0;
    double center_price = 100.0;
    double bar_size = 20.0;
    double price_size = 10.0;
    bool show_labels = true;
    bool show_numbers = false;

    // None: centre (0, 100); otherwise the first point. A second point is a
    // corner and sets the sizes (set_corner); without one the box is 20 × 10.
    static std::unique_ptr<Primitive> create(std::span<const PrimitivePoint> points,
                                             std::string_view color);

    explicit GannSquareFixed(PrimitiveData data) : PrimitiveBase(std::move(data)) {}

    // Sizes twice the distance from the centre to the corner, each at least 1.
    void set_corner(PrimitivePoint corner) noexcept;

    // The centre and the upper-right corner.
    std::vector<PrimitivePoint> points() const override;
    // The first pair sets the centre, a second one the sizes.
    void set_points(std::span<const PrimitivePoint> points) override;
    // Moves the centre; the sizes stay.
    void translate(double bar_delta, double price_delta) override;

    void render(RenderContext& context, bool selected) const override;
    // Inside the box.
    std::optional<TextAnchor> text_anchor(const RenderContext& context) const override;
    void visit_fields(FieldVisitor& out);
};

}  // namespace mirovak
