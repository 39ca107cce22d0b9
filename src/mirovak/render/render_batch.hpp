#pragma once
// An ordered list of recorded backend operations, replayed later in list order.

#include <string>
#include <variant>
#include <vector>

#include "mirovak/render/backend.hpp"

namespace mirovak {

namespace command {
struct FillPath {
    std::vector<PathCommand> commands;
    FillStyle fill;
};
struct StrokePath {
    std::vector<PathCommand> commands;
    LineStyle style;
};
struct FillRect {
    double x, y, width, height;
    Color color;
};
struct StrokeRect {
    double x, y, width, height;
    LineStyle style;
};
struct Line {
    double x1, y1, x2, y2;
    LineStyle style;
};
struct Polyline {
    std::vector<Point> points;
    LineStyle style;
};
struct FillCircle {
    double cx, cy, radius;
    Color color;
};
struct StrokeCircle {
    double cx, cy, radius;
    LineStyle style;
};
struct Text {
    std::string text;
    double x, y;
    TextStyle style;
};
}  // namespace command

using RenderCommand = std::variant<command::FillPath, command::StrokePath, command::FillRect, command::StrokeRect,
                                   command::Line, command::Polyline, command::FillCircle, command::StrokeCircle,
                                   command::Text>;

class RenderBatch {
public:
    void push(RenderCommand command) { commands_.push_back(std::move(command)); }
    void reserve(std::size_t count) { commands_.reserve(count); }
    // Drops the commands and keeps the room, so a batch can be refilled.
    void clear() noexcept { commands_.clear(); }
    const std::vector<RenderCommand>& commands() const noexcept { return commands_; }
    std::size_t size() const noexcept { return commands_.size(); }

    // Hands each command, in order, to the backend operation of the same name.
    void replay(RenderBackend& backend) const;

private:
    std::vector<RenderCommand> commands_;
};

}  // namespace mirovak
