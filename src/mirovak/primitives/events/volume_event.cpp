/*
 * Builds and draws a volume event marker. create places it at the first point, render draws the
 * small glyph that volume_event_info picks for event_type, and text_anchor always puts the label
 * above the marker. volume and avg_volume are only exposed through visit_fields and play no part
 * in drawing.
 */
#include "mirovak/primitives/events/volume_event.hpp"

namespace mirovak {

std::unique_ptr<Primitive> VolumeEvent::create(std::span<const PrimitivePoint> points,
                                               std::string_view color) {
    return std::make_unique<VolumeEvent>(marker_data("Volume Spike", color, 2.0),
                                         first_point_or_origin(points));
}

void VolumeEvent::render(RenderContext& context, bool) const {
    MarkerPen pen(context, data_, data_.width);
    const double x = context.bar_to_x(bar);
    const double y = context.price_to_y(price);
    const double s = size;
    const double h = s / 2;

    switch (volume_event_info(event_type).glyph) {
        case VolumeGlyph::rising_bars: {
            const double heights[] = {0.5, 1.0, 0.7};
            for (int i = 0; i < 3; ++i) {
                // The bars stand on a common baseline at y + h, each s/4 wide and spaced 1.2 × s/4
                // apart; with s = 14 they are 3.5 px wide, 4.2 px apart and 7, 14 and 9.8 tall.
                pen.box(x - h + i * 1.2 * s / 4, y + h - heights[i] * s, s / 4, heights[i] * s);
            }
            break;
        }
        case VolumeGlyph::dots:
            // Three dots of 2 px radius at x and a third of size to either side of it.
            for (const double dot_x : {x - s / 3, x, x + s / 3}) pen.circle(dot_x, y, 2.0, Paint::fill);
            break;
        case VolumeGlyph::crossing:
            pen.segments({{x - h, y - s / 4, x + h, y + s / 4}, {x - h, y + s / 4, x + h, y - s / 4}});
            break;
        case VolumeGlyph::stacked_bars:
            for (int i = 0; i < 4; ++i) {
                // Four bars, each wider than the one above and s/5 tall, stepping down from y − h;
                // with s = 14 they are 5.6, 8.4, 11.2 and 14 px wide.
                const double width = (0.4 + 0.2 * i) * s;
                pen.box(x - width / 2, y - h + i * 1.2 * s / 5, width, s / 5);
            }
            break;
        case VolumeGlyph::circled_v:
            pen.circle(x, y, h, Paint::stroke);
            pen.polyline({{x - s / 4, y - s / 4}, {x, y + s / 4}, {x + s / 4, y - s / 4}});
            break;
    }
}

std::optional<TextAnchor> VolumeEvent::text_anchor(const RenderContext& context) const {
    return marker_label_anchor(data_, context, point(), [this](const PrimitiveText& text) {
        // The offset is negative, so the label sits half a font plus size above the point.
        return -(0.5 * text.font_size + size);
    });
}

void VolumeEvent::visit_fields(FieldVisitor& out) {
    visit_point(out);
    out.field("volume", volume)
        .field("avg_volume", avg_volume)
        .choice("event_type", event_type, info_name<volume_event_info>)
        .field("size", size);
}

}  // namespace mirovak
