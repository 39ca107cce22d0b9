#pragma once
// Fixed volume profile: two full-height boundaries and the volume by price of
// the bars between them in `rows` rows growing right from the right boundary,
// up and down volume in their colours, with an optional point-of-control line
// and value-area lines across the range. Without bars between the boundaries
// the profile is schematic, the point of control at mid-height and the value
// area from 35 % to 65 % of the height.

#include <cstdint>
#include <string>

#include "mirovak/primitives/primitive_base.hpp"

namespace mirovak {

class FixedVolumeProfile final : public PrimitiveBase<FixedVolumeProfile> {
public:
    static constexpr std::string_view type_key = "fixed_volume_profile";
    static constexpr PrimitiveKind tool_kind = PrimitiveKind::Measurement;
    static constexpr MissingPointsRule missing_points = MissingPointsRule::Prefix;

    double bar1 = 0.0;
    double bar2 = 50.0;
    std::uint16_t rows = 24;
    bool show_poc = true;
    bool show_value_area = true;
    std::string up_color = "#26A69A";
    std::string down_color = "#EF5350";

    static constexpr auto anchor_fields() {
        return std::array{AnchorField<FixedVolumeProfile>{&FixedVolumeProfile::bar1, nullptr},
                          AnchorField<FixedVolumeProfile>{&FixedVolumeProfile::bar2, nullptr}};
    }

    // bar1 from the first point (0), bar2 from the second (bar1 + 50).
    static std::unique_ptr<Primitive> create(std::span<const PrimitivePoint> points,
                                             std::string_view color);

    explicit FixedVolumeProfile(PrimitiveData data) : PrimitiveBase(std::move(data)) {}

    void render(RenderContext& context, bool selected) const override;
    std::optional<TextAnchor> text_anchor(const RenderContext&) const override {
        return std::nullopt;
    }
    void visit_fields(FieldVisitor& out);
};

}  // namespace mirovak
