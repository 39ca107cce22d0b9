#pragma once
// The output device interface: every line, rectangle, circle, path and text of a
// chart is one call, and each call yields exactly one element.

#include <span>
#include <string_view>
#include <utility>

#include "mirovak/render/color.hpp"
#include "mirovak/render/path.hpp"
#include "mirovak/render/style.hpp"

namespace mirovak {

using Point = std::pair<double, double>;

class RenderBackend {
public:
    virtual ~RenderBackend() = default;

    virtual void fill_rect(double x, double y, double width, double height, Color color) = 0;
    virtual void stroke_rect(double x, double y, double width, double height, const LineStyle& style) = 0;
    virtual void line(double x1, double y1, double x2, double y2, const LineStyle& style) = 0;
    virtual void polyline(std::span<const Point> points, const LineStyle& style) = 0;
    virtual void stroke_path(std::span<const PathCommand> commands, const LineStyle& style) = 0;
    virtual void fill_path(std::span<const PathCommand> commands, const FillStyle& fill) = 0;
    virtual void fill_circle(Color color, double cx, double cy, double radius) = 0;
    virtual void stroke_circle(const LineStyle& style, double cx, double cy, double radius) = 0;
    virtual void text(std::string_view text, const TextStyle& style, double x, double y) = 0;
};

}  // namespace mirovak
