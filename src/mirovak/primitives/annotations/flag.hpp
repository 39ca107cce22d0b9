#pragma once
// Flag: a pole rising 30 px from the point with a triangular cloth.

#include <string>

#include "mirovak/primitives/one_point_tool.hpp"

namespace mirovak {

class Flag final : public OnePointTool<Flag> {
public:
    static constexpr std::string_view type_key = "flag";
    static constexpr PrimitiveKind tool_kind = PrimitiveKind::Annotations;

    std::string text;  // kept for hosts
    std::string flag_color = "#F44336";

    // The first point, (0, 0) without points; record text "Flag", width 2.
    static std::unique_ptr<Primitive> create(std::span<const PrimitivePoint> points,
                                             std::string_view color);

    using OnePointTool::OnePointTool;

    void render(RenderContext& context, bool selected) const override;
    // Beside the foot of the pole, when the record text has words.
    std::optional<TextAnchor> text_anchor(const RenderContext& context) const override;
    void visit_fields(FieldVisitor& out);
};

}  // namespace mirovak
