/*
 * Maps anchor points to pixels and traces vertex lists into the context's current path.
 * fill_vertices and stroke_vertices wrap one trace in begin_path and then fill or stroke.
 * trace_vertices and trace_smoothed only add segments, so the caller must call begin_path first
 * and fill or stroke afterwards.
 */
#include "mirovak/primitives/screen_path.hpp"

namespace mirovak {

std::vector<ScreenPoint> to_screen(const RenderContext& context,
                                   std::span<const PrimitivePoint> points) {
    std::vector<ScreenPoint> screen;
    screen.reserve(points.size());
    for (const PrimitivePoint& point : points) screen.push_back(to_screen(context, point));
    return screen;
}

void trace_vertices(RenderContext& context, std::span<const ScreenPoint> vertices,
                    const PixelSnapper* crisp) {
    for (std::size_t i = 0; i < vertices.size(); ++i) {
        double x = vertices[i].x;
        double y = vertices[i].y;
        // One snapper rounds both axes; without it the raw pixel positions are used.
        if (crisp != nullptr) {
            x = (*crisp)(x);
            y = (*crisp)(y);
        }
        // Starting with move_to keeps the list from joining segments already in the path.
        if (i == 0) {
            context.move_to(x, y);
        } else {
            context.line_to(x, y);
        }
    }
}

void fill_vertices(RenderContext& context, std::span<const ScreenPoint> vertices,
                   const PixelSnapper* crisp) {
    context.begin_path();
    trace_vertices(context, vertices, crisp);
    context.close_path();
    context.fill();
}

void stroke_vertices(RenderContext& context, std::span<const ScreenPoint> vertices,
                     const PixelSnapper& crisp, bool closed) {
    context.begin_path();
    trace_vertices(context, vertices, &crisp);
    if (closed) context.close_path();
    context.stroke();
}

void trace_smoothed(RenderContext& context, std::span<const ScreenPoint> vertices) {
    // Short lists fall back to straight, unsnapped segments: two vertices give one segment, one
    // vertex gives a lone move_to.
    if (vertices.size() < 3) {
        trace_vertices(context, vertices);
        return;
    }
    const std::size_t last = vertices.size() - 1;
    context.move_to(vertices[0].x, vertices[0].y);
    const ScreenPoint first_middle = midpoint(vertices[0], vertices[1]);
    context.line_to(first_middle.x, first_middle.y);
    // For P0, P1, P2 this traces a line to mid(P0, P1), one curve bent by P1 to mid(P1, P2), then
    // a line to P2.
    for (std::size_t k = 1; k < last; ++k) {
        const ScreenPoint end = midpoint(vertices[k], vertices[k + 1]);
        context.quadratic_curve_to(vertices[k].x, vertices[k].y, end.x, end.y);
    }
    context.line_to(vertices[last].x, vertices[last].y);
}

}  // namespace mirovak
