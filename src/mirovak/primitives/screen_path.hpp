#pragma once
// Anchor points mapped to pixels and the path tracing shared by tools drawn
// through a list of vertices (polygons, zig-zags, freehand strokes).
//
//   to_screen        (bar, price) -> pixels through the context's mapping
//   trace_vertices   move_to the first vertex, line_to the others
//   fill_vertices / stroke_vertices  one path through them, filled / stroked
//   trace_smoothed   a stroke through the midpoints of successive vertices,
//                    bent by quadratic segments at the interior vertices

#include <cmath>
#include <optional>
#include <span>
#include <vector>

#include "mirovak/primitives/render_context.hpp"
#include "mirovak/primitives/snapping.hpp"
#include "mirovak/primitives/types.hpp"

namespace mirovak {

struct ScreenPoint {
    double x = 0.0;
    double y = 0.0;

    friend bool operator==(const ScreenPoint&, const ScreenPoint&) = default;
};

inline ScreenPoint to_screen(const RenderContext& context, PrimitivePoint point) {
    return {context.bar_to_x(point.bar), context.price_to_y(point.price)};
}

std::vector<ScreenPoint> to_screen(const RenderContext& context,
                                   std::span<const PrimitivePoint> points);

inline ScreenPoint midpoint(ScreenPoint a, ScreenPoint b) noexcept {
    return {(a.x + b.x) / 2, (a.y + b.y) / 2};
}

// (dx, dy) divided by its length; none when the length is 0 or not a number.
inline std::optional<ScreenPoint> unit_direction(double dx, double dy) {
    const double length = std::sqrt(dx * dx + dy * dy);
    if (!(length > 0)) return std::nullopt;
    return ScreenPoint{dx / length, dy / length};
}

// Nothing for an empty list. Snapped when `crisp` is given.
void trace_vertices(RenderContext& context, std::span<const ScreenPoint> vertices,
                    const PixelSnapper* crisp = nullptr);

// begin_path, the vertices (snapped when `crisp` is given), close_path, fill.
void fill_vertices(RenderContext& context, std::span<const ScreenPoint> vertices,
                   const PixelSnapper* crisp = nullptr);

// begin_path, the vertices snapped, close_path when `closed`, stroke.
void stroke_vertices(RenderContext& context, std::span<const ScreenPoint> vertices,
                     const PixelSnapper& crisp, bool closed = false);

// With three or more vertices: move_to P0, line_to the midpoint of P0 and P1,
// for each interior Pk a quadratic_curve_to with control Pk ending at the
// midpoint of Pk and Pk+1, then line_to the last vertex. Fewer vertices are
// traced as straight segments. Never snapped.
void trace_smoothed(RenderContext& context, std::span<const ScreenPoint> vertices);

}  // namespace mirovak
