#pragma once
// Price range tool: a full-width band between two prices, labelled with the price
// difference and/or the percentage change.

#include <string>

#include "mirovak/primitives/primitive_base.hpp"

namespace mirovak {

class PriceRangeTool final : public PrimitiveBase<PriceRangeTool> {
public:
    static constexpr std::string_view type_key = "price_range";
    static constexpr PrimitiveKind tool_kind = PrimitiveKind::Measurement;
    static constexpr MissingPointsRule missing_points = MissingPointsRule::Prefix;

    double bar = 0.0;
    double price1 = 100.0;
    double price2 = 110.0;
    bool show_percentage = true;
    bool show_pips = true;

    // The first pair sets the bar and price1, the second only price2.
    static constexpr auto anchor_fields() {
        return std::array{AnchorField<PriceRangeTool>{&PriceRangeTool::bar, &PriceRangeTool::price1},
                          AnchorField<PriceRangeTool>{nullptr, &PriceRangeTool::price2}};
    }

    // Bar and price1 from the first point (0 and 100); price2 from the second
    // point's price (price1 + 10).
    static std::unique_ptr<Primitive> create(std::span<const PrimitivePoint> points,
                                             std::string_view color);

    explicit PriceRangeTool(PrimitiveData data) : PrimitiveBase(std::move(data)) {}

    // Both points carry the bar.
    std::vector<PrimitivePoint> points() const override { return {{bar, price1}, {bar, price2}}; }

    // "10.00" without the percentage flag, "10.00 (10.00%)" with both flags,
    // "10.00%" with the percentage flag alone.
    std::string label() const;

    void render(RenderContext& context, bool selected) const override;
    std::optional<TextAnchor> text_anchor(const RenderContext&) const override {
        return std::nullopt;
    }
    void visit_fields(FieldVisitor& out);
};

}  // namespace mirovak
