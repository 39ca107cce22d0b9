#pragma once
// FreehandTool<Tool>: the brush and the highlighter, a round-capped stroke
// smoothed through a list of points, drawn with the record's width (the
// stored brush_size is for hosts). The tool gives the stroke colour through
// `std::string stroke_color() const`.

#include <numbers>
#include <string>

#include "mirovak/primitives/point_list_tool.hpp"
#include "mirovak/primitives/screen_path.hpp"

namespace mirovak {

template <typename Tool>
class FreehandTool : public PointListTool<Tool> {
public:
    static constexpr PrimitiveKind tool_kind = PrimitiveKind::Annotations;

    double brush_size = 0.0;

    using PointListTool<Tool>::PointListTool;

    // Nothing for no point; a dot of the stroke's width in the stroke colour
    // for one; a segment for two; a smoothed stroke for more.
    void render(RenderContext& context, bool) const override {
        if (this->anchors.empty()) return;
        const std::string color = static_cast<const Tool&>(*this).stroke_color();
        context.set_stroke_color(color);
        context.set_stroke_width(this->data_.width);
        context.set_line_cap("round");
        context.set_line_join("round");
        const std::vector<ScreenPoint> vertices = to_screen(context, this->anchors);
        context.begin_path();
        if (vertices.size() == 1) {
            context.set_fill_color(color);
            context.arc(vertices[0].x, vertices[0].y, this->data_.width / 2, 0.0,
                        2 * std::numbers::pi);
            context.fill();
            return;
        }
        trace_smoothed(context, vertices);
        context.stroke();
    }

    // Freehand strokes carry no label.
    std::optional<TextAnchor> text_anchor(const RenderContext&) const override {
        return std::nullopt;
    }
};

}  // namespace mirovak
