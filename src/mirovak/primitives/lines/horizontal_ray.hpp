/*
 * Horizontal ray tool: it stores one bar/price anchor and a price-label toggle, and draws from
 * that point to the right edge.
 */
#pragma once
// Horizontal ray: from a point to the right edge at its price.

#include "mirovak/primitives/primitive_base.hpp"

namespace mirovak {

class HorizontalRay final : public PrimitiveBase<HorizontalRay> {
public:
    static constexpr std::string_view type_key = "horizontal_ray";
    static constexpr PrimitiveKind tool_kind = PrimitiveKind::Lines;
    static constexpr MissingPointsRule missing_points = MissingPointsRule::AllOrNothing;

    double bar = 0.0;
    double price = 0.0;
    bool show_price_label = true;

    static constexpr auto anchor_fields() {
        // The only anchor binds both bar and price, so the start point is fully movable.
        return std::array{AnchorField<HorizontalRay>{&HorizontalRay::bar, &HorizontalRay::price}};
    }

    // The first point, (0, 0) without points.
    static std::unique_ptr<Primitive> create(std::span<const PrimitivePoint> points,
                                             std::string_view color);

    // Takes the whole first point, keeping both its bar and its price.
    HorizontalRay(PrimitiveData data, PrimitivePoint point)
        : PrimitiveBase(std::move(data)), bar(point.bar), price(point.price) {}

    void render(RenderContext& context, bool selected) const override;
    std::optional<TextAnchor> text_anchor(const RenderContext& context) const override;
    void visit_fields(FieldVisitor& out);
};

}  // namespace mirovak
