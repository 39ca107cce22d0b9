#pragma once
// Price projection: the move from A to B repeated from C, marked by a dashed
// vertical to the target price and short level ticks.

#include "mirovak/primitives/two_point_tool.hpp"

namespace mirovak {

class PriceProjection final : public TwoPointTool<PriceProjection> {
public:
    static constexpr std::string_view type_key = "price_projection";
    static constexpr PrimitiveKind tool_kind = PrimitiveKind::Projection;
    static constexpr MissingPointsRule missing_points = MissingPointsRule::Prefix;

    double bar3 = 0.0;
    double price3 = 0.0;
    bool show_percentage = true;

    static constexpr auto anchor_fields() {
        return std::array{AnchorField<PriceProjection>{&PriceProjection::bar1, &PriceProjection::price1},
                          AnchorField<PriceProjection>{&PriceProjection::bar2, &PriceProjection::price2},
                          AnchorField<PriceProjection>{&PriceProjection::bar3, &PriceProjection::price3}};
    }

    // A = the first point (0, 100 without one); B and C the next points, each
    // defaulting to the point before moved by 10 bars and 5 price units.
    static std::unique_ptr<Primitive> create(std::span<const PrimitivePoint> points,
                                             std::string_view color);

    PriceProjection(PrimitiveData data, PrimitivePoint a, PrimitivePoint b, PrimitivePoint c)
        : TwoPointTool(std::move(data), {a, b}), bar3(c.bar), price3(c.price) {}

    // B − A + C.
    double target_price() const noexcept { return price2 - price1 + price3; }

    void render(RenderContext& context, bool selected) const override;
    std::optional<TextAnchor> text_anchor(const RenderContext&) const override {
        return std::nullopt;
    }
    void visit_fields(FieldVisitor& out);
};

}  // namespace mirovak
