/*
 * Builds and draws the path tool. create wraps the given points unchanged with a width-2 stroke.
 * render converts the anchors to pixels and strokes them straight or smoothed. text_anchor places
 * a label in the pixel box of the anchors, and visit_fields exposes the points and both flags
 * under fixed names.
 */
#include "mirovak/primitives/shapes/path.hpp"

#include "mirovak/primitives/screen_path.hpp"
#include "mirovak/primitives/stroke.hpp"
#include "mirovak/primitives/text_anchors.hpp"

namespace mirovak {

std::unique_ptr<Primitive> PathTool::create(std::span<const PrimitivePoint> points,
                                        std::string_view color) {
    return std::make_unique<PathTool>(factory_data(color, 2.0), points);
}

void PathTool::render(RenderContext& context, bool) const {
    // A single point or none draws nothing.
    if (anchors.size() < 2) return;
    const PixelSnapper crisp(context.dpr());
    const std::vector<ScreenPoint> vertices = to_screen(context, anchors);
    begin_stroke(context, data_);
    context.begin_path();
    // Smoothing needs three vertices; with two, the path falls back to a straight, snapped
    // segment.
    if (smooth && vertices.size() >= 3) {
        trace_smoothed(context, vertices);
    } else {
        // Only straight vertices get the snapper; the smoothed trace is drawn unsnapped.
        trace_vertices(context, vertices, &crisp);
    }
    // The path is closed before stroke so the joining segment is stroked too.
    if (closed) context.close_path();
    context.stroke();
    end_stroke(context);
}

std::optional<TextAnchor> PathTool::text_anchor(const RenderContext& context) const {
    return points_box_text_anchor(data_, context, anchors);
}

void PathTool::visit_fields(FieldVisitor& out) {
    out.anchors("points_data", anchors);
    out.field("smooth", smooth).field("closed", closed);
}

}  // namespace mirovak
