#pragma once
// Signpost: an arrow-shaped box pointing right, left, up or down from a point.

#include <cstdint>
#include <string>

#include "mirovak/primitives/one_point_tool.hpp"

namespace mirovak {

enum class SignpostDirection : std::uint8_t { Right, Left, Up, Down };

std::string_view signpost_direction_name(SignpostDirection direction) noexcept;

class Signpost final : public OnePointTool<Signpost> {
public:
    static constexpr std::string_view type_key = "signpost";
    static constexpr PrimitiveKind tool_kind = PrimitiveKind::Annotations;

    std::string text;  // kept for hosts
    SignpostDirection direction = SignpostDirection::Right;

    // The first point, (0, 0) without points; record text "Signpost", width 1.
    static std::unique_ptr<Primitive> create(std::span<const PrimitivePoint> points,
                                             std::string_view color);

    using OnePointTool::OnePointTool;

    void render(RenderContext& context, bool selected) const override;
    // 45 px from the point in its direction, whenever the record has a text.
    std::optional<TextAnchor> text_anchor(const RenderContext& context) const override;
    void visit_fields(FieldVisitor& out);
};

}  // namespace mirovak
