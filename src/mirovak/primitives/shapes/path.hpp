#pragma once
// Path tool: an open or closed line through any number of points, optionally
// smoothed through the midpoints. Never filled.

#include "mirovak/primitives/point_list_tool.hpp"

namespace mirovak {

class PathTool final : public PointListTool<PathTool> {
public:
    static constexpr std::string_view type_key = "path";
    static constexpr PrimitiveKind tool_kind = PrimitiveKind::Shapes;

    bool smooth = false;
    bool closed = false;

    // Exactly the given points.
    static std::unique_ptr<Primitive> create(std::span<const PrimitivePoint> points,
                                             std::string_view color);

    using PointListTool::PointListTool;

    void render(RenderContext& context, bool selected) const override;
    std::optional<TextAnchor> text_anchor(const RenderContext& context) const override;
    void visit_fields(FieldVisitor& out);
};

}  // namespace mirovak
