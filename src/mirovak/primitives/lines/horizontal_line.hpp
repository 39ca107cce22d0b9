/*
 * Horizontal line tool: it stores one price and a price-label toggle, plus the static type key,
 * tool kind and missing-points rule that describe it.
 */
#pragma once
// Horizontal line: a price level across the whole drawing area.

#include "mirovak/primitives/primitive_base.hpp"

namespace mirovak {

class HorizontalLine final : public PrimitiveBase<HorizontalLine> {
public:
    static constexpr std::string_view type_key = "horizontal_line";
    static constexpr PrimitiveKind tool_kind = PrimitiveKind::Lines;
    static constexpr MissingPointsRule missing_points = MissingPointsRule::AllOrNothing;

    double price = 0.0;
    bool show_price_label = true;

    static constexpr auto anchor_fields() {
        // The single anchor binds only the price, and its bar slot is nullptr, so the anchor
        // carries no bar position.
        return std::array{AnchorField<HorizontalLine>{nullptr, &HorizontalLine::price}};
    }

    // The price of the first point, 0 without points.
    static std::unique_ptr<Primitive> create(std::span<const PrimitivePoint> points,
                                             std::string_view color);

    // Takes the price alone, because create reduces its points to the first one's price.
    HorizontalLine(PrimitiveData data, double price)
        : PrimitiveBase(std::move(data)), price(price) {}

    void render(RenderContext& context, bool selected) const override;
    std::optional<TextAnchor> text_anchor(const RenderContext& context) const override;
    void visit_fields(FieldVisitor& out);
};

}  // namespace mirovak
