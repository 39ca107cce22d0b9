#pragma once
// Bars pattern: a span of bars (two source bars) copied to a target bar, shown
// as vertical markers at both spans and dashed connectors between them.

#include "mirovak/primitives/primitive_base.hpp"

namespace mirovak {

class BarsPattern final : public PrimitiveBase<BarsPattern> {
public:
    static constexpr std::string_view type_key = "bars_pattern";
    static constexpr PrimitiveKind tool_kind = PrimitiveKind::Projection;
    static constexpr MissingPointsRule missing_points = MissingPointsRule::Prefix;

    double source_bar1 = 0.0;
    double source_bar2 = 20.0;
    double target_bar = 30.0;
    double price_offset = 0.0;
    bool mirror = false;

    // Only bars: prices are reported as 0 and ignored when set.
    static constexpr auto anchor_fields() {
        return std::array{AnchorField<BarsPattern>{&BarsPattern::source_bar1, nullptr},
                          AnchorField<BarsPattern>{&BarsPattern::source_bar2, nullptr},
                          AnchorField<BarsPattern>{&BarsPattern::target_bar, nullptr}};
    }

    // The bars of the first three points; defaults 0, source_bar1 + 20 and
    // source_bar2 + 10.
    static std::unique_ptr<Primitive> create(std::span<const PrimitivePoint> points,
                                             std::string_view color);

    explicit BarsPattern(PrimitiveData data) : PrimitiveBase(std::move(data)) {}

    void render(RenderContext& context, bool selected) const override;
    std::optional<TextAnchor> text_anchor(const RenderContext&) const override {
        return std::nullopt;
    }
    void visit_fields(FieldVisitor& out);
};

}  // namespace mirovak
