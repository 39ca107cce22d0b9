#pragma once
// Table: a grid of text cells, 80 × 24 px each, its top-left corner at the point.

#include <cstdint>
#include <string>
#include <vector>

#include "mirovak/primitives/one_point_tool.hpp"

namespace mirovak {

class Table final : public OnePointTool<Table> {
public:
    static constexpr std::string_view type_key = "table";
    static constexpr PrimitiveKind tool_kind = PrimitiveKind::Annotations;
    static constexpr double column_width = 80.0;
    static constexpr double row_height = 24.0;

    std::vector<std::vector<std::string>> rows{{"Header1", "Header2"}, {"Value1", "Value2"}};
    std::uint8_t columns = 2;  // cells beyond it are not drawn
    bool show_header = true;

    // The first point, (0, 0) without points; width 1, no record text.
    static std::unique_ptr<Primitive> create(std::span<const PrimitivePoint> points,
                                             std::string_view color);

    using OnePointTool::OnePointTool;

    void render(RenderContext& context, bool selected) const override;
    std::optional<TextAnchor> text_anchor(const RenderContext&) const override {
        return std::nullopt;
    }
    void visit_fields(FieldVisitor& out);
};

}  // namespace mirovak
