#pragma once
// Drawing of the pattern and wave tools: a zig-zag through N points, dashed
// guide paths through some of them, and a label table for the points.
//
//     ZigzagDrawing zigzag(context, data_, anchors);   // stroke set-up and zig-zag
//     context.set_line_dash(guide_dash);
//     zigzag.stroke_through({0, 2});                    // guide from point 0 to 2
//     end_stroke(context);
//     if (show_labels) zigzag.draw_labels(labels);

#include <initializer_list>
#include <span>
#include <string_view>
#include <vector>

#include "mirovak/primitives/render_context.hpp"
#include "mirovak/primitives/screen_path.hpp"
#include "mirovak/primitives/types.hpp"

namespace mirovak {

// The labels of a tool's points, drawn in the stroke colour.
struct PointLabels {
    std::span<const std::string_view> texts;  // label of point k; empty or missing: none
    // Vertical offset of label k; when empty the label follows the wave: 15 px
    // below the first point and below every point not higher than the one
    // before it, 15 px above the others.
    std::span<const double> offsets_y;
    double offset_x = 0.0;
    std::string_view font;
    bool centred = false;  // set_text_align Center and set_text_baseline Middle
};

class ZigzagDrawing {
public:
    // Reads dpr, maps the points, does the stroke set-up of the record and
    // strokes one path through all points, snapped.
    ZigzagDrawing(RenderContext& context, const PrimitiveData& data,
                  std::span<const PrimitivePoint> points);

    ScreenPoint vertex(std::size_t index) const { return vertices_[index]; }

    // One stroked path through the given vertices, snapped.
    void stroke_through(std::span<const ScreenPoint> vertices);
    // One stroked path through the points of the given indices.
    void stroke_through(std::initializer_list<std::size_t> indices);

    // set_fill_color (stroke colour), set_font, the centring when asked,
    // then fill_text per labelled point at its unsnapped position + offset.
    void draw_labels(const PointLabels& labels);

private:
    RenderContext& context_;
    const PrimitiveData& data_;
    PixelSnapper crisp_;
    std::vector<ScreenPoint> vertices_;
};

// The guide dash of the pattern tools, 4 on and 4 off.
inline constexpr double guide_dash[] = {4.0, 4.0};

}  // namespace mirovak
