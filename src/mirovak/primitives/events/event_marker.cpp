/*
 * MarkerPen wraps a RenderContext for marker glyphs. The constructor fixes the colours, the width
 * and a solid dash once. Each shape call builds a path from snapped coordinates and fills or
 * strokes it, so pen calls can follow one another without resetting state.
 */
#include "mirovak/primitives/events/event_marker.hpp"

#include <numbers>

namespace mirovak {

// The fill colour is also set to the stroke colour so that filled dots and heads match the lines.
// An empty dash list means a solid line.
MarkerPen::MarkerPen(RenderContext& context, const PrimitiveData& data, double width)
    : context_(context), crisp_(context.dpr()) {
    context_.set_stroke_color(data.color.stroke);
    context_.set_fill_color(data.color.stroke);
    context_.set_stroke_width(width);
    context_.set_line_dash({});
}

void MarkerPen::paint_path(Paint paint) {
    if (paint == Paint::fill) {
        context_.fill();
    } else {
        context_.stroke();
    }
}

void MarkerPen::polygon(std::initializer_list<MarkerVertex> vertices, Paint paint) {
    polygon(std::span<const MarkerVertex>(vertices.begin(), vertices.size()), paint);
}

void MarkerPen::polygon(std::span<const MarkerVertex> vertices, Paint paint) {
    // An empty span returns before begin_path, so nothing is drawn and the current path is
    // untouched.
    if (vertices.empty()) return;
    context_.begin_path();
    context_.move_to(crisp_(vertices[0].x), crisp_(vertices[0].y));
    // The first vertex was used by move_to, so the loop draws lines from the second onward.
    for (const MarkerVertex& vertex : vertices.subspan(1)) {
        context_.line_to(crisp_(vertex.x), crisp_(vertex.y));
    }
    context_.close_path();
    paint_path(paint);
}

// An empty list still begins a path and strokes it, with nothing drawn.
void MarkerPen::polyline(std::initializer_list<MarkerVertex> vertices) {
    context_.begin_path();
    bool first = true;
    for (const MarkerVertex& vertex : vertices) {
        if (first) {
            context_.move_to(crisp_(vertex.x), crisp_(vertex.y));
        } else {
            context_.line_to(crisp_(vertex.x), crisp_(vertex.y));
        }
        first = false;
    }
    context_.stroke();
}

void MarkerPen::segments(std::initializer_list<std::array<double, 4>> segments) {
    context_.begin_path();
    // Each segment starts with its own move_to, so the pieces stay unjoined yet share one stroke.
    for (const auto& segment : segments) {
        context_.move_to(crisp_(segment[0]), crisp_(segment[1]));
        context_.line_to(crisp_(segment[2]), crisp_(segment[3]));
    }
    context_.stroke();
}

// With half 5 at (100, 100), the strokes run from (95, 95) to (105, 105) and from (105, 95) to
// (95, 105).
void MarkerPen::x_mark(double x, double y, double half) {
    segments({{x - half, y - half, x + half, y + half}, {x + half, y - half, x - half, y + half}});
}

void MarkerPen::circle(double x, double y, double radius, Paint paint) {
    context_.begin_path();
    // Only the centre is snapped; the radius is used as given.
    context_.arc(crisp_(x), crisp_(y), radius, 0.0, 2.0 * std::numbers::pi);
    paint_path(paint);
}

void MarkerPen::box(double left, double top, double width, double height, Paint paint) {
    if (paint == Paint::fill) {
        // Only the top-left corner is snapped; the width and height pass through unchanged.
        context_.fill_rect(crisp_(left), crisp_(top), width, height);
    } else {
        context_.stroke_rect(crisp_(left), crisp_(top), width, height);
    }
}

void MarkerPen::text(std::string_view content, double x, double y, std::string_view font,
                     std::string_view color) {
    // The fill colour stays at `color` afterwards, so shapes filled after a text call use it
    // instead of the stroke colour.
    context_.set_fill_color(color);
    context_.set_font(font);
    context_.fill_text(content, x, y);
}

}  // namespace mirovak
