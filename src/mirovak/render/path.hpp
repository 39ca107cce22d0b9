#pragma once
// Path commands, the path builder that collects them and the finished path.

#include <cstdint>
#include <limits>
#include <span>
#include <utility>
#include <vector>

namespace mirovak {

enum class PathVerb : std::uint8_t { MoveTo, LineTo, QuadTo, CubicTo, Close };

// One command; unused coordinates are 0. QuadTo uses (x1, y1) as control point,
// CubicTo (x1, y1) and (x2, y2); the end point is always (x, y).
struct PathCommand {
    PathVerb verb = PathVerb::MoveTo;
    double x1 = 0, y1 = 0, x2 = 0, y2 = 0, x = 0, y = 0;

    static constexpr PathCommand move_to(double x, double y) { return {PathVerb::MoveTo, 0, 0, 0, 0, x, y}; }
    static constexpr PathCommand line_to(double x, double y) { return {PathVerb::LineTo, 0, 0, 0, 0, x, y}; }
    static constexpr PathCommand quad_to(double cx, double cy, double x, double y) { return {PathVerb::QuadTo, cx, cy, 0, 0, x, y}; }
    static constexpr PathCommand cubic_to(double c1x, double c1y, double c2x, double c2y, double x, double y) {
        return {PathVerb::CubicTo, c1x, c1y, c2x, c2y, x, y};
    }
    static constexpr PathCommand close() { return {PathVerb::Close, 0, 0, 0, 0, 0, 0}; }
};

struct Rect {
    double x = 0, y = 0, width = 0, height = 0;
};

struct Path {
    std::vector<PathCommand> commands;
    Rect bounds;  // all zero when no point was added

    // MoveTo the first point, LineTo each further point, Close.
    static Path polygon(std::span<const std::pair<double, double>> points);
};

class PathBuilder {
public:
    PathBuilder() { commands_.reserve(16); }

    void move_to(double x, double y);
    void line_to(double x, double y);
    void quad_to(double cx, double cy, double x, double y);
    void cubic_to(double c1x, double c1y, double c2x, double c2y, double x, double y);
    void close();

    bool empty() const noexcept { return commands_.empty(); }
    std::pair<double, double> current_point() const noexcept { return current_; }
    const std::vector<PathCommand>& commands() const noexcept { return commands_; }
    Path finish() &&;

private:
    void include(double x, double y) noexcept;

    std::vector<PathCommand> commands_;
    std::pair<double, double> current_{0.0, 0.0};
    std::pair<double, double> subpath_start_{0.0, 0.0};
    double min_x_ = std::numeric_limits<double>::infinity();
    double min_y_ = std::numeric_limits<double>::infinity();
    double max_x_ = -std::numeric_limits<double>::infinity();
    double max_y_ = -std::numeric_limits<double>::infinity();
};

}  // namespace mirovak
