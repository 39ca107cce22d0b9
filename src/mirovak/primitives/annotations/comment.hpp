#pragma once
// Comment: a speech bubble with three text lines.

#include <cstdint>
#include <string>

#include "mirovak/primitives/one_point_tool.hpp"

namespace mirovak {

class Comment final : public OnePointTool<Comment> {
public:
    static constexpr std::string_view type_key = "comment";
    static constexpr PrimitiveKind tool_kind = PrimitiveKind::Annotations;

    std::string text;    // kept for hosts
    std::string author;  // kept for hosts
    std::int64_t timestamp = 0;

    // The first point, (0, 0) without points; record text "Comment", width 1.
    static std::unique_ptr<Primitive> create(std::span<const PrimitivePoint> points,
                                             std::string_view color);

    using OnePointTool::OnePointTool;

    void render(RenderContext& context, bool selected) const override;
    // 20 px below the point whenever the record has a text.
    std::optional<TextAnchor> text_anchor(const RenderContext& context) const override;
    void visit_fields(FieldVisitor& out);
};

}  // namespace mirovak
