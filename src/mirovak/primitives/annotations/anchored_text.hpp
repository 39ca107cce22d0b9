#pragma once
// Anchored text: free text whose label may sit on a translucent background.

#include <string>

#include "mirovak/primitives/one_point_tool.hpp"

namespace mirovak {

class AnchoredText final : public OnePointTool<AnchoredText> {
public:
    static constexpr std::string_view type_key = "anchored_text";
    static constexpr PrimitiveKind tool_kind = PrimitiveKind::Annotations;

    std::string text;  // kept for hosts; the label is the record's text
    double font_size = 14.0;
    bool background = true;

    // The first point, (0, 0) without points; record text "Anchored Text", width 1.
    static std::unique_ptr<Primitive> create(std::span<const PrimitivePoint> points,
                                             std::string_view color);

    using OnePointTool::OnePointTool;

    void render(RenderContext&, bool) const override {}
    // At the point whenever the record has a text; with `background` the
    // stroke colour at alpha 0x40 behind it, 4 px around.
    std::optional<TextAnchor> text_anchor(const RenderContext& context) const override;
    void visit_fields(FieldVisitor& out);
};

}  // namespace mirovak
