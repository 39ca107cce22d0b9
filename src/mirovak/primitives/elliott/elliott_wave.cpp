/*
 * Draws the zig-zag shared by every Elliott wave tool, plus optional trend lines and labels.
 */
#include "mirovak/primitives/elliott/elliott_wave.hpp"

#include "mirovak/primitives/stroke.hpp"

namespace mirovak {

void draw_wave(RenderContext& context, const PrimitiveData& data,
               std::span<const PrimitivePoint> points, bool show_labels,
               const PointLabels& labels, bool trendlines) {
    ZigzagDrawing zigzag(context, data, points);
    if (trendlines) {
        context.set_line_dash(guide_dash);
        context.set_stroke_width(0.7 * data.width);
        // The even-indexed and odd-indexed turning points form the two alternating sides of the
        // move, one path each.
        zigzag.stroke_through({0, 2, 4});
        zigzag.stroke_through({1, 3, 5});
    }
    end_stroke(context);
    if (show_labels) zigzag.draw_labels(labels);
}

}  // namespace mirovak
