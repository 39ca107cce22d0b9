#pragma once
// Free text: draws nothing itself; its words reach the chart through the
// label at its text anchor.

#include <string>

#include "mirovak/primitives/one_point_tool.hpp"

namespace mirovak {

class Text final : public OnePointTool<Text> {
public:
    static constexpr std::string_view type_key = "text";
    static constexpr PrimitiveKind tool_kind = PrimitiveKind::Annotations;

    std::string text;  // kept for hosts; the label is the record's text
    double font_size = 14.0;
    bool bold = false;
    bool italic = false;

    // The first point, (0, 0) without points; record text "Text", width 1.
    static std::unique_ptr<Primitive> create(std::span<const PrimitivePoint> points,
                                             std::string_view color);

    using OnePointTool::OnePointTool;

    void render(RenderContext&, bool) const override {}
    // At the point whenever the record has a text, even an empty one.
    std::optional<TextAnchor> text_anchor(const RenderContext& context) const override;
    void visit_fields(FieldVisitor& out);
};

}  // namespace mirovak
