#pragma once
// Sign: a small geometric marker (circle, square, diamond, ...) at a point.

#include <cstdint>

#include "mirovak/primitives/one_point_tool.hpp"

namespace mirovak {

enum class SignType : std::uint8_t { Circle, Square, Diamond, Triangle, Star, Cross, Check, X };

std::string_view sign_type_name(SignType type) noexcept;

class Sign final : public OnePointTool<Sign> {
public:
    static constexpr std::string_view type_key = "sign";
    static constexpr PrimitiveKind tool_kind = PrimitiveKind::Events;

    SignType sign_type = SignType::Circle;
    double size = 20.0;  // pixels

    // The first point, (0, 0) without points; no record text.
    static std::unique_ptr<Primitive> create(std::span<const PrimitivePoint> points,
                                             std::string_view color);

    using OnePointTool::OnePointTool;

    void render(RenderContext& context, bool selected) const override;
    // Above, on or below the sign by the text's vertical alignment.
    std::optional<TextAnchor> text_anchor(const RenderContext& context) const override;
    void visit_fields(FieldVisitor& out);
};

}  // namespace mirovak
