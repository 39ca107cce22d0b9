#pragma once
// Note: a page icon with a folded corner; its label shows only when expanded.

#include <string>

#include "mirovak/primitives/one_point_tool.hpp"

namespace mirovak {

class Note final : public OnePointTool<Note> {
public:
    static constexpr std::string_view type_key = "note";
    static constexpr PrimitiveKind tool_kind = PrimitiveKind::Annotations;

    std::string title;    // kept for hosts
    std::string content;  // kept for hosts
    bool expanded = false;

    // The first point, (0, 0) without points; record text "Note", width 1.
    static std::unique_ptr<Primitive> create(std::span<const PrimitivePoint> points,
                                             std::string_view color);

    using OnePointTool::OnePointTool;

    void render(RenderContext& context, bool selected) const override;
    // 20 px below the point, when the record has a text and the note is expanded.
    std::optional<TextAnchor> text_anchor(const RenderContext& context) const override;
    void visit_fields(FieldVisitor& out);
};

}  // namespace mirovak
