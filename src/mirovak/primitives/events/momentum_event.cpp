/*
 * Builds and draws a momentum event marker. create places it at the first supplied point, render
 * maps its bar and price to pixels and draws the glyph that momentum_event_info picks for
 * event_type, and text_anchor sets the label above or below by the same table's label_below flag.
 * visit_fields exposes the point and the event's settings. Rendering raises global alpha with
 * strength and sets it back to 1 at the end, so later drawing on the shared context starts opaque.
 */
#include "mirovak/primitives/events/momentum_event.hpp"

namespace mirovak {

std::unique_ptr<Primitive> MomentumEvent::create(std::span<const PrimitivePoint> points,
                                                 std::string_view color) {
    return std::make_unique<MomentumEvent>(marker_data("Momentum Shift", color, 2.0),
                                           first_point_or_origin(points));
}

void MomentumEvent::render(RenderContext& context, bool) const {
    MarkerPen pen(context, data_, data_.width);
    const double x = context.bar_to_x(bar);
    const double y = context.price_to_y(price);
    const double s = size;
    const double h = s / 2;
    // Alpha runs from 0.5 at strength 0 to 1 at strength 1; strength 0.4, for example, draws at
    // 0.7.
    context.set_global_alpha(0.5 + 0.5 * strength);

    switch (momentum_event_info(event_type).glyph) {
        case MomentumGlyph::rising_triangles:
            // Two upward triangles, one above y and one below it; with size 14 the upper base sits
            // at y − 2.33 with its apex at y − 7.
            pen.polygon({{x - s / 3, y - s / 6}, {x + s / 3, y - s / 6}, {x, y - h}});
            pen.polygon({{x - s / 3, y + h}, {x + s / 3, y + h}, {x, y + s / 6}});
            break;
        case MomentumGlyph::falling_bars: {
            // Three shrinking bars, each centred on y and s/6 wide with 2 px between them; with s
            // = 14 they start at x − 7, x − 2.67 and x + 1.67 and are 11.2, 7.84 and 4.48 tall.
            const double heights[] = {1.0, 0.7, 0.4};
            for (int i = 0; i < 3; ++i) {
                const double bar_height = heights[i] * 0.8 * s;
                pen.box(x - h + i * (s / 6 + 2.0), y - bar_height / 2, s / 6, bar_height);
            }
            break;
        }
        case MomentumGlyph::exhaustion:
            pen.x_mark(x, y, s / 3);
            pen.circle(x, y, s / 1.5, Paint::stroke);
            break;
        case MomentumGlyph::shift:
            // A single S-shaped curve from the left edge to the right edge, with its control
            // points on opposite sides of y; every coordinate is snapped like the pen's own
            // shapes.
            context.begin_path();
            context.move_to(pen.snap(x - h), pen.snap(y));
            context.bezier_curve_to(pen.snap(x - h / 3), pen.snap(y - h), pen.snap(x + h / 3),
                                    pen.snap(y + h), pen.snap(x + h), pen.snap(y));
            context.stroke();
            break;
        case MomentumGlyph::oversold:
        case MomentumGlyph::overbought: {
            // The band is drawn faint at 0.3 and the triangle at full opacity, so strength does
            // not affect this glyph.
            context.set_global_alpha(0.3);
            pen.box(x - s, y - s / 6, 2.0 * s, s / 3);
            context.set_global_alpha(1.0);
            // Tip up for oversold, down for overbought.
            const double tip = momentum_event_info(event_type).glyph == MomentumGlyph::oversold
                                   ? -h
                                   : h;
            pen.polygon({{x - s / 3, y - tip}, {x + s / 3, y - tip}, {x, y + tip}});
            break;
        }
        case MomentumGlyph::letter:
            pen.circle(x, y, h, Paint::stroke);
            // The M is offset 4 px left and down so that it sits roughly in the middle of the
            // circle.
            context.set_font("10px sans-serif");
            context.fill_text("M", x - 4.0, y + 4.0);
            break;
    }
    context.set_global_alpha(1.0);
}

std::optional<TextAnchor> MomentumEvent::text_anchor(const RenderContext& context) const {
    const bool below = momentum_event_info(event_type).label_below;
    // The offset is size plus the font size, positive below the point and negative above it; size
    // 14 with a 12 px font gives ±26.
    return marker_label_anchor(data_, context, point(), [this, below](const PrimitiveText& text) {
        return below ? size + text.font_size : -size - text.font_size;
    });
}

void MomentumEvent::visit_fields(FieldVisitor& out) {
    visit_point(out);
    // visit_point comes first, so the point's fields precede the event's own settings.
    out.choice("event_type", event_type, info_name<momentum_event_info>)
        .field("size", size)
        .field("indicator_value", indicator_value)
        .field("indicator_name", indicator_name)
        .field("strength", strength);
}

}  // namespace mirovak
