/*
 * Builds and draws a trend event marker at one point. create places it at the first point, render
 * draws the glyph that trend_event_info picks for event_type, and text_anchor uses the same table
 * to put the label above or below. visit_fields exposes the point, size and is_bullish_context,
 * and is_bullish_context steers only the reversal glyph.
 */
#include "mirovak/primitives/events/trend_event.hpp"

#include <numbers>

namespace mirovak {

std::unique_ptr<Primitive> TrendEvent::create(std::span<const PrimitivePoint> points,
                                              std::string_view color) {
    return std::make_unique<TrendEvent>(marker_data("Reversal", color, 2.0),
                                        first_point_or_origin(points));
}

void TrendEvent::render(RenderContext& context, bool) const {
    MarkerPen pen(context, data_, data_.width);
    const TrendEventInfo& info = trend_event_info(event_type);
    const double x = context.bar_to_x(bar);
    const double y = context.price_to_y(price);
    const double s = size;
    const double h = s / 2;
    // Text widths are estimated from the character count instead of being measured; each label is
    // shifted left by about half that estimate.
    const auto label_length = static_cast<double>(info.short_label.size());
    const std::string_view stroke = data_.color.stroke;

    switch (info.glyph) {
        case TrendGlyph::high_tick:
            // A horizontal stroke with a tick rising from its middle, with the short label above
            // the tick.
            pen.segments({{x - h, y, x + h, y}, {x, y, x, y - h}});
            pen.text(info.short_label, x - 3.0 * label_length, y - h - 4.0, "9px sans-serif",
                     stroke);
            break;
        case TrendGlyph::low_tick:
            // Mirrors the high tick: the tick drops below the line and the label sits under it.
            pen.segments({{x - h, y, x + h, y}, {x, y, x, y + h}});
            pen.text(info.short_label, x - 3.0 * label_length, y + h + 10.0, "9px sans-serif",
                     stroke);
            break;
        case TrendGlyph::structure: {
            pen.segments({{x - h, y, x + h, y}});
            // The box grows by 6 px per character plus 8 px of padding, so a 3-character label
            // gives a 26 px box, 14 px tall and ending 4 px above the line.
            const double box_width = 6.0 * label_length + 8.0;
            pen.box(x - box_width / 2, y - 18.0, box_width, 14.0);
            pen.text(info.short_label, x - 2.5 * label_length, y - 8.0, "10px sans-serif",
                     "#FFFFFF");
            break;
        }
        case TrendGlyph::reversal: {
            // A bullish context turns down: an arch over the top ending in a
            // down arrow on the right. A bearish one turns up: a bowl under
            // the bottom ending in an up arrow on the left.
            constexpr double pi = std::numbers::pi;
            const bool turns_down = is_bullish_context;
            context.begin_path();
            // On the canvas y grows downward, so angles π to 2π trace the upper half of the circle
            // and 0 to π trace the lower half.
            context.arc(pen.snap(x), pen.snap(y), h, turns_down ? pi : 0.0,
                        turns_down ? 2.0 * pi : pi);
            context.stroke();
            // The arrowhead sits where the arc ends on y and points away from the arc, down at the
            // right or up at the left, reaching a quarter of size.
            const double end_x = turns_down ? x + h : x - h;
            const double tip_y = turns_down ? y + s / 4 : y - s / 4;
            pen.polygon({{end_x - s / 6, y}, {end_x + s / 6, y}, {end_x, tip_y}});
            break;
        }
        case TrendGlyph::diamond:
            // A diamond whose four vertices lie half the size from the point.
            pen.polygon({{x, y - h}, {x + h, y}, {x, y + h}, {x - h, y}});
            break;
    }
}

std::optional<TextAnchor> TrendEvent::text_anchor(const RenderContext& context) const {
    const bool below = trend_event_info(event_type).label_below;
    // Offset is size plus font size, positive when the table says the label goes below.
    return marker_label_anchor(data_, context, point(), [this, below](const PrimitiveText& text) {
        return below ? size + text.font_size : -size - text.font_size;
    });
}

void TrendEvent::visit_fields(FieldVisitor& out) {
    visit_point(out);
    // The point's fields come first, then event_type, size and is_bullish_context.
    out.choice("event_type", event_type, info_name<trend_event_info>)
        .field("size", size)
        .field("is_bullish_context", is_bullish_context);
}

}  // namespace mirovak
