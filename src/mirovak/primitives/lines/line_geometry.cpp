/*
 * Extends a pixel segment to the drawing area's edges. A near-vertical pair is handled first by
 * running it along x1 toward the top or bottom edge. Every other case solves the parameter t on
 * the line (x1, y1) + t(dx, dy) at which x reaches 0 or the width.
 */
#include "mirovak/primitives/lines/line_geometry.hpp"

#include <cmath>

namespace mirovak {

std::string_view extend_mode_name(ExtendMode mode) noexcept {
    switch (mode) {
        case ExtendMode::None: return "None";
        case ExtendMode::Right: return "Right";
        case ExtendMode::Left: return "Left";
        case ExtendMode::Both: return "Both";
    }
    // Reached only for a value outside the four named modes.
    return "None";
}

LineSegment extend_segment(double x1, double y1, double x2, double y2, ExtendMode mode,
                           double width, double height) noexcept {
    const double dx = x2 - x1;
    const double dy = y2 - y1;
    // `steep` holds when |dx| exceeds 0.001, which is when dividing by dx is usable.
    const bool steep = std::abs(dx) > 0.001;

    // A pair that is nearly one point, with both |dx| and |dy| at most 0.001, skips this branch.
    // Its switch cases below then fall back to t = ±1000.
    if (!steep && std::abs(dy) > 0.001 && mode != ExtendMode::None) {
        // Vertical pair: the edge ahead lies past the second point, the edge
        // behind past the first.
        const double ahead = dy > 0 ? height : 0.0;
        // For dy > 0 (second point lower on screen) the edge ahead is y = height and the edge
        // behind is y = 0. For dy < 0 the two edges swap.
        const double behind = dy > 0 ? 0.0 : height;
        switch (mode) {
            case ExtendMode::Right: return {x1, y1, x1, ahead};
            case ExtendMode::Left: return {x1, behind, x1, y2};
            default: return {x1, behind, x1, ahead};
        }
    }

    switch (mode) {
        case ExtendMode::None: return {x1, y1, x2, y2};
        case ExtendMode::Right: {
            // For x1 = 100, dx = 50 and width 800, t = (800 - 100) / 50 = 14, so the end's y is y1
            // + 14 * dy.
            const double t = steep ? (width - x1) / dx : 1000.0;
            return {x1, y1, width, y1 + t * dy};
        }
        case ExtendMode::Left: {
            const double t = steep ? x1 / dx : 1000.0;
            return {0.0, y1 - t * dy, x2, y2};
        }
        case ExtendMode::Both: {
            // Continuing the example, t_left = -100 / 50 = -2, which reaches x = 0 at y1 - 2 * dy.
            const double t_left = steep ? -x1 / dx : -1000.0;
            const double t_right = steep ? (width - x1) / dx : 1000.0;
            return {0.0, y1 + t_left * dy, width, y1 + t_right * dy};
        }
    }
    return {x1, y1, x2, y2};
}

}  // namespace mirovak
