/*
 * Stroking helpers shared by the box-shaped Gann tools; callers wrap them in begin_stroke and
 * end_stroke.
 */
#include "mirovak/primitives/gann/gann_drawing.hpp"

#include "mirovak/primitives/stroke.hpp"

namespace mirovak {

void stroke_box_outline(RenderContext& context, const PixelSnapper& crisp, double left, double top,
                        double width, double height) {
    // Each call opens and strokes its own path, so outlines do not join earlier segments.
    context.begin_path();
    context.rect(crisp(left), crisp(top), width, height);
    context.stroke();
}

void stroke_box_diagonals(RenderContext& context, const PixelSnapper& crisp, const PixelBox& box) {
    stroke_segment(context, crisp, box.left, box.top, box.right, box.bottom);
    stroke_segment(context, crisp, box.left, box.bottom, box.right, box.top);
}

}  // namespace mirovak
