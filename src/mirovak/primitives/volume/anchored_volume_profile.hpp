#pragma once
// Anchored volume profile: a full-height line at the anchor bar and the volume
// by price of the bars from the anchor to the last bar, growing right from it
// towards the right edge, with optional point-of-control and value-area lines
// and a dot on the anchor line at the point of control. Without bars from the
// anchor on the profile is schematic and the point of control at mid-height.

#include <cstdint>
#include <string>

#include "mirovak/primitives/primitive_base.hpp"

namespace mirovak {

class AnchoredVolumeProfile final : public PrimitiveBase<AnchoredVolumeProfile> {
public:
    static constexpr std::string_view type_key = "anchored_volume_profile";
    static constexpr PrimitiveKind tool_kind = PrimitiveKind::Measurement;
    static constexpr MissingPointsRule missing_points = MissingPointsRule::Prefix;

    double anchor_bar = 0.0;
    std::uint16_t rows = 24;
    bool show_poc = true;
    bool show_value_area = true;
    std::string up_color = "#26A69A";
    std::string down_color = "#EF5350";

    static constexpr auto anchor_fields() {
        return std::array{
            AnchorField<AnchoredVolumeProfile>{&AnchoredVolumeProfile::anchor_bar, nullptr}};
    }

    // The anchor bar from the first point (0); further points are ignored.
    static std::unique_ptr<Primitive> create(std::span<const PrimitivePoint> points,
                                             std::string_view color);

    explicit AnchoredVolumeProfile(PrimitiveData data) : PrimitiveBase(std::move(data)) {}

    void render(RenderContext& context, bool selected) const override;
    std::optional<TextAnchor> text_anchor(const RenderContext&) const override {
        return std::nullopt;
    }
    void visit_fields(FieldVisitor& out);
};

}  // namespace mirovak
