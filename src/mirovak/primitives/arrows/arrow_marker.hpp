#pragma once
// Arrow marker: a filled triangle of a fixed pixel size pointing up, down,
// left or right from one point.

#include <array>
#include <cstdint>

#include "mirovak/primitives/one_point_tool.hpp"

namespace mirovak {

enum class ArrowDirection : std::uint8_t { Up, Down, Left, Right };

std::string_view arrow_direction_name(ArrowDirection direction) noexcept;

class ArrowMarker final : public OnePointTool<ArrowMarker> {
public:
    static constexpr std::string_view type_key = "arrow_marker";
    static constexpr PrimitiveKind tool_kind = PrimitiveKind::Annotations;

    ArrowDirection direction = ArrowDirection::Up;
    double size = 20.0;  // pixels

    // The first point, (0, 0) without points.
    static std::unique_ptr<Primitive> create(std::span<const PrimitivePoint> points,
                                             std::string_view color);

    using OnePointTool::OnePointTool;

    void render(RenderContext& context, bool selected) const override;
    std::optional<TextAnchor> text_anchor(const RenderContext& context) const override;
    void visit_fields(FieldVisitor& out);
};

}  // namespace mirovak
