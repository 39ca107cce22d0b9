/*
 * Builds paths one command at a time. Each move, line, quad or cubic call appends one PathCommand,
 * widens a running bounding box with every point it is given (control points included), and
 * updates the current point; close() moves that point back to the start of the subpath. finish()
 * consumes the builder, moves the commands out and turns the box into a Rect.
 */
#include "mirovak/render/path.hpp"

#include <cmath>

namespace mirovak {

void PathBuilder::include(double x, double y) noexcept {
    // NaN never wins a comparison, so it leaves the box unchanged.
    if (x < min_x_) min_x_ = x;
    if (x > max_x_) max_x_ = x;
    if (y < min_y_) min_y_ = y;
    if (y > max_y_) max_y_ = y;
}

void PathBuilder::move_to(double x, double y) {
    commands_.push_back(PathCommand::move_to(x, y));
    include(x, y);
    current_ = subpath_start_ = {x, y};
}

void PathBuilder::line_to(double x, double y) {
    commands_.push_back(PathCommand::line_to(x, y));
    include(x, y);
    current_ = {x, y};
}

void PathBuilder::quad_to(double cx, double cy, double x, double y) {
    commands_.push_back(PathCommand::quad_to(cx, cy, x, y));
    include(cx, cy);
    include(x, y);
    current_ = {x, y};
}

void PathBuilder::cubic_to(double c1x, double c1y, double c2x, double c2y, double x, double y) {
    commands_.push_back(PathCommand::cubic_to(c1x, c1y, c2x, c2y, x, y));
    include(c1x, c1y);
    include(c2x, c2y);
    include(x, y);
    current_ = {x, y};
}

void PathBuilder::close() {
    commands_.push_back(PathCommand::close());
    current_ = subpath_start_;
}

Path PathBuilder::finish() && {
    Path path;
    path.commands = std::move(commands_);
    // The box is empty (all zero) until both axes have seen a number.
    if (min_x_ <= max_x_ && min_y_ <= max_y_) {
        path.bounds = Rect{min_x_, min_y_, max_x_ - min_x_, max_y_ - min_y_};
    }
    return path;
}

Path Path::polygon(std::span<const std::pair<double, double>> points) {
    PathBuilder builder;
    // No points gives a path with no commands and zero bounds, not a lone Close.
    if (points.empty()) return std::move(builder).finish();
    builder.move_to(points[0].first, points[0].second);
    for (std::size_t i = 1; i < points.size(); ++i) builder.line_to(points[i].first, points[i].second);
    builder.close();
    return std::move(builder).finish();
}

}  // namespace mirovak
