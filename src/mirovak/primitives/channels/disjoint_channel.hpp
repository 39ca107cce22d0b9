#pragma once
// Disjoint channel: two independent lines with a translucent fill between them.

#include <vector>

#include "mirovak/primitives/primitive_base.hpp"

namespace mirovak {

class DisjointChannel final : public PrimitiveBase<DisjointChannel> {
public:
    static constexpr std::string_view type_key = "disjoint_channel";
    static constexpr PrimitiveKind tool_kind = PrimitiveKind::Channels;
    static constexpr MissingPointsRule missing_points = MissingPointsRule::Prefix;

    double line1_bar1 = 0.0;
    double line1_price1 = 0.0;
    double line1_bar2 = 0.0;
    double line1_price2 = 0.0;
    double line2_bar1 = 0.0;
    double line2_price1 = 0.0;
    double line2_bar2 = 0.0;
    double line2_price2 = 0.0;
    bool fill = true;
    double fill_opacity = 0.2;
    bool extend_right = false;

    static constexpr auto anchor_fields() {
        using D = DisjointChannel;
        return std::array{AnchorField<D>{&D::line1_bar1, &D::line1_price1},
                          AnchorField<D>{&D::line1_bar2, &D::line1_price2},
                          AnchorField<D>{&D::line2_bar1, &D::line2_price1},
                          AnchorField<D>{&D::line2_bar2, &D::line2_price2}};
    }

    // Line 1: none: (0, 100) to (20, 105); one point P: P to (P.bar + 20,
    // 1.05 × P.price); otherwise the first two points. Line 2: the third and
    // fourth points, or else line 1 shifted in price by third price − first
    // price with three points, 5 % of the first price with fewer (5 without).
    static std::unique_ptr<Primitive> create(std::span<const PrimitivePoint> points,
                                             std::string_view color);

    explicit DisjointChannel(PrimitiveData data) : PrimitiveBase(std::move(data)) {}

    // Prefix rule; a third pair starts line 2 there and ends it parallel to
    // line 1 (second bar, second price + third price − first price), a
    // fourth pair then ends it.
    void set_points(std::span<const PrimitivePoint> points) override;

    void render(RenderContext& context, bool selected) const override;
    std::optional<TextAnchor> text_anchor(const RenderContext& context) const override;
    void visit_fields(FieldVisitor& out);
};

}  // namespace mirovak
