/*
 * Builds and draws the custom event marker. render builds a StyleDrawer from the marker's pixel
 * position and size and visits the style variant, so exactly one overload draws the active style
 * through the shared MarkerPen. text_anchor places the label at a fixed negative offset of half
 * the font size plus the size. visit_fields exposes the point, the event type, the style variant
 * and the remaining data.
 */
#include "mirovak/primitives/events/custom_event.hpp"

#include <cmath>
#include <numbers>
#include <array>

#include "mirovak/render/number_format.hpp"

namespace mirovak {

namespace {

namespace style = custom_event_style;

// Draws one style at (x, y); s is the marker size, h half of it.
struct StyleDrawer {
    // Borrowed from render, so a drawer must not outlive that call.
    MarkerPen& pen;
    double x;
    double y;
    double s;
    double h;

    // Chooses filled or outlined drawing for the styles that offer both.
    static Paint paint(bool filled) { return filled ? Paint::fill : Paint::stroke; }

    void operator()(const style::Circle& c) const { pen.circle(x, y, h, paint(c.filled)); }
    void operator()(const style::Square& q) const { pen.box(x - h, y - h, s, s, paint(q.filled)); }
    void operator()(const style::Diamond&) const {
        pen.polygon({{x, y - h}, {x + h, y}, {x, y + h}, {x - h, y}});
    }
    void operator()(const style::Triangle& t) const {
        const double tip = t.up ? -h : h;
        // For an up triangle the tip is h above the centre and the base h below it, h to each
        // side, so it fills a box the size of the marker.
        pen.polygon({{x, y + tip}, {x + h, y - tip}, {x - h, y - tip}}, paint(t.filled));
    }
    void operator()(const style::Star& star) const {
        // Tips at the outer radius, notches at 0.4 of it, the first tip up.
        std::array<MarkerVertex, 2 * 255> vertices;
        const std::size_t vertex_count = 2u * star.points;
        for (std::size_t k = 0; k < vertex_count; ++k) {
            // Each step turns by π / points, so a five-point star has ten vertices 36° apart,
            // alternating tip and notch.
            const double angle = -std::numbers::pi / 2 + k * std::numbers::pi / star.points;
            const double radius = k % 2 == 0 ? h : 0.4 * h;
            vertices[k] = {x + radius * std::cos(angle), y + radius * std::sin(angle)};
        }
        pen.polygon(std::span<const MarkerVertex>(vertices).first(vertex_count));
    }
    void operator()(const style::Cross&) const { pen.x_mark(x, y, h); }
    // Two strokes of length s cross at the centre.
    void operator()(const style::Plus&) const { pen.segments({{x - h, y, x + h, y}, {x, y - h, x, y + h}}); }
    void operator()(const style::Arrow& a) const {
        // Head of half-width 0.7 h, shaft of half-width 0.3 h.
        const double d = a.up ? 1.0 : -1.0;
        const double head = 0.7 * h;
        const double shaft = 0.3 * h;
        // With up, d is 1: the tip is h above the centre and the shaft ends h below it.
        pen.polygon({{x, y - d * h},
                     {x + head, y},
                     {x + shaft, y},
                     {x + shaft, y + d * h},
                     {x - shaft, y + d * h},
                     {x - shaft, y},
                     {x - head, y}});
    }
    void operator()(const style::Icon& icon) const {
        std::string font;
        // The font size is the marker size in its shortest number form, e.g. 16 gives "16px
        // sans-serif".
        append_shortest(font, s);
        font += "px sans-serif";
        pen.context().set_font(font);
        // Shifting left and down by a third of the size roughly centres the glyph on the point.
        pen.context().fill_text(icon.icon, x - s / 3, y + s / 3);
    }
    void operator()(const style::Label& label) const {
        const auto length = static_cast<double>(label.text.size());
        if (label.background) {
            // The box allows about 7 px per character plus 8 px padding, e.g. 5 characters give 43
            // px, and is 16 px tall around the centre.
            const double width = 7.0 * length + 8.0;
            pen.box(x - width / 2, y - 8.0, width, 16.0);
        }
        // White on the label's box; without one the words lie on the chart's background.
        pen.text(label.text, x - 3.5 * length, y + 4.0, "12px sans-serif",
                 label.background ? std::string_view("#FFFFFF") : pen.context().text_color());
    }
    void operator()(const style::Badge& badge) const {
        const auto length = static_cast<double>(badge.text.size());
        // Badges always draw a box: 7 px per character plus 12 px, 18 px tall, with 11 px white
        // text.
        const double width = 7.0 * length + 12.0;
        pen.box(x - width / 2, y - 9.0, width, 18.0);
        pen.text(badge.text, x - 3.0 * length, y + 4.0, "11px sans-serif", "#FFFFFF");
    }
    // The path data is not interpreted: a circle outline stands for it.
    void operator()(const style::Path&) const { pen.circle(x, y, h, Paint::stroke); }
};

}  // namespace

std::unique_ptr<Primitive> CustomEvent::create(std::span<const PrimitivePoint> points,
                                               std::string_view color) {
    return std::make_unique<CustomEvent>(marker_data("custom", color, 2.0),
                                         first_point_or_origin(points));
}

void CustomEvent::render(RenderContext& context, bool) const {
    MarkerPen pen(context, data_, data_.width);
    // h is half the size, so shapes drawn with it span one marker size.
    std::visit(StyleDrawer{pen, context.bar_to_x(bar), context.price_to_y(price), size, size / 2},
               style);
}

std::optional<TextAnchor> CustomEvent::text_anchor(const RenderContext& context) const {
    return marker_label_anchor(data_, context, point(), [this](const PrimitiveText& text) {
        // Unlike the other markers, the offset ignores vertical alignment and always has the same
        // sign.
        return -(0.5 * text.font_size + size);
    });
}

void CustomEvent::visit_fields(FieldVisitor& out) {
    visit_point(out);
    out.field("event_type", event_type);
    visit_style(out, "style", style);
    out.field("size", size)
        .field("metadata", metadata)
        .field("source", source)
        .field("priority", priority);
}

}  // namespace mirovak
