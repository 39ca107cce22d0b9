#pragma once
// Price-and-date range: a box between two corners, labelled with the price
// difference (and percentage) and the bar count.

#include "mirovak/primitives/two_point_tool.hpp"

namespace mirovak {

class PriceDateRange final : public TwoPointTool<PriceDateRange> {
public:
    static constexpr std::string_view type_key = "price_date_range";
    static constexpr PrimitiveKind tool_kind = PrimitiveKind::Measurement;
    static constexpr MissingPointsRule missing_points = MissingPointsRule::Prefix;

    bool show_percentage = true;
    bool show_bars = true;
    bool show_pips = true;

    // First corner p0 (0, 100); second p1, or the first moved by 20 bars and
    // 10 price units.
    static std::unique_ptr<Primitive> create(std::span<const PrimitivePoint> points,
                                             std::string_view color);

    PriceDateRange(PrimitiveData data, std::pair<PrimitivePoint, PrimitivePoint> points)
        : TwoPointTool(std::move(data), points) {}

    void render(RenderContext& context, bool selected) const override;
    std::optional<TextAnchor> text_anchor(const RenderContext&) const override {
        return std::nullopt;
    }
    void visit_fields(FieldVisitor& out);
};

}  // namespace mirovak
