#pragma once
// Anchored VWAP: the volume-weighted average of the typical price from the
// anchor bar to the last bar, a dot where it starts, and optional bands at 1
// and `band_multiplier` volume-weighted standard deviations either side.
// Without traded bars from the anchor on it is a level line at the anchor
// price with bands a fixed price distance away.

#include "mirovak/primitives/primitive_base.hpp"

namespace mirovak {

class AnchoredVwap final : public PrimitiveBase<AnchoredVwap> {
public:
    static constexpr std::string_view type_key = "anchored_vwap";
    static constexpr PrimitiveKind tool_kind = PrimitiveKind::Measurement;
    static constexpr MissingPointsRule missing_points = MissingPointsRule::Prefix;

    double anchor_bar = 0.0;
    double anchor_price = 100.0;
    bool show_bands = true;
    double band_multiplier = 2.0;

    static constexpr auto anchor_fields() {
        return std::array{
            AnchorField<AnchoredVwap>{&AnchoredVwap::anchor_bar, &AnchoredVwap::anchor_price}};
    }

    // The anchor from the first point, (0, 100) without one.
    static std::unique_ptr<Primitive> create(std::span<const PrimitivePoint> points,
                                             std::string_view color);

    explicit AnchoredVwap(PrimitiveData data) : PrimitiveBase(std::move(data)) {}

    void render(RenderContext& context, bool selected) const override;
    std::optional<TextAnchor> text_anchor(const RenderContext&) const override {
        return std::nullopt;
    }
    void visit_fields(FieldVisitor& out);

private:
    void render_level(RenderContext& context) const;
};

}  // namespace mirovak
