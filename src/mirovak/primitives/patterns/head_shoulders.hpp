#pragma once
// Head and shoulders: seven points, the shoulders and head labelled, with a
// dashed neckline through points 2 and 4 extended by half its length.

#include "mirovak/primitives/point_list_tool.hpp"
#include "mirovak/primitives/zigzag_drawing.hpp"

namespace mirovak {

class HeadShoulders final : public FixedPointsTool<HeadShoulders, 7> {
public:
    static constexpr std::string_view type_key = "head_shoulders";
    static constexpr PrimitiveKind tool_kind = PrimitiveKind::Patterns;

    static constexpr std::array<std::string_view, 7> label_texts{"", "LS", "", "H", "", "RS", ""};
    static constexpr std::array<double, 7> label_offsets{0, 12, 0, -15, 0, 12, 0};
    static constexpr PointLabels labels{label_texts, label_offsets, -8, "bold 11px sans-serif"};

    bool show_neckline = true;
    bool inverted = false;  // kept for hosts; drawn like a normal one

    // The given points in order; missing ones are (0, 0).
    static std::unique_ptr<Primitive> create(std::span<const PrimitivePoint> points,
                                             std::string_view color);

    using FixedPointsTool::FixedPointsTool;

    void render(RenderContext& context, bool selected) const override;
    std::optional<TextAnchor> text_anchor(const RenderContext& context) const override;
    void visit_fields(FieldVisitor& out);
};

}  // namespace mirovak
