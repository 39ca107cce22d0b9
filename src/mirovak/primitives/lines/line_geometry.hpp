#pragma once
// Geometry shared by the line tools: how a segment is extended to the edges of
// the drawing area.

#include <cstdint>
#include <string_view>

namespace mirovak {

enum class ExtendMode : std::uint8_t { None = 0, Right = 1, Left = 2, Both = 3 };

std::string_view extend_mode_name(ExtendMode mode) noexcept;

struct LineSegment {
    double x1;
    double y1;
    double x2;
    double y2;
};

// The segment from (x1, y1) to (x2, y2), in pixels, extended as `mode` says:
// Right past the second point to x = width, Left past the first to x = 0, Both
// from x = 0 to x = width. A vertical pair (|dx| <= 0.001, |dy| above it) runs
// along x1 instead, to y = 0 or y = height in the direction the mode names.
LineSegment extend_segment(double x1, double y1, double x2, double y2, ExtendMode mode,
                           double width, double height) noexcept;

}  // namespace mirovak
