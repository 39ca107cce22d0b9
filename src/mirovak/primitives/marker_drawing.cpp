/*
 * Sets the pen for filled markers and draws closed polygons through snapped vertices, fill then
 * outline; call begin_marker first so both use the stroke colour and record width.
 */
#include "mirovak/primitives/marker_drawing.hpp"

namespace mirovak {

void begin_marker(RenderContext& context, const PrimitiveData& data) {
    context.set_fill_color(data.color.stroke);
    context.set_stroke_color(data.color.stroke);
    context.set_stroke_width(data.width);
}

void fill_and_stroke_polygon(RenderContext& context, const PixelSnapper& crisp,
                             std::span<const ScreenPoint> vertices) {
    context.begin_path();
    trace_vertices(context, vertices, &crisp);
    context.close_path();
    context.fill();
    context.stroke();
}

}  // namespace mirovak
