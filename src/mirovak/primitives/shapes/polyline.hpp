#pragma once
// Polyline: straight segments through any number of points; a closed one of
// three or more points can be filled with a translucent stroke colour.

#include "mirovak/primitives/point_list_tool.hpp"

namespace mirovak {

class Polyline final : public PointListTool<Polyline> {
public:
    static constexpr std::string_view type_key = "polyline";
    static constexpr PrimitiveKind tool_kind = PrimitiveKind::Shapes;

    bool closed = false;
    bool fill = false;
    double fill_opacity = 0.2;

    // Exactly the given points.
    static std::unique_ptr<Primitive> create(std::span<const PrimitivePoint> points,
                                             std::string_view color);

    using PointListTool::PointListTool;

    void render(RenderContext& context, bool selected) const override;
    std::optional<TextAnchor> text_anchor(const RenderContext& context) const override;
    void visit_fields(FieldVisitor& out);
};

}  // namespace mirovak
