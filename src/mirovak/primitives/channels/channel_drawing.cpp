/*
 * Draws a channel as two separately snapped stroked lines over an optional translucent fill, and
 * places its rotated label. The channel tools pass in their lines already converted to pixels, and
 * they end the stroke themselves afterwards.
 */
#include "mirovak/primitives/channels/channel_drawing.hpp"

#include <cmath>
#include <numbers>

#include "mirovak/primitives/stroke.hpp"
#include "mirovak/primitives/translucent_fill.hpp"

namespace mirovak {

void draw_channel(RenderContext& context, const PrimitiveData& data, const PixelSnapper& crisp,
                  const ChannelLines& lines, bool fill, double fill_opacity) {
    if (fill) {
        if (const auto fill_color = hex_rgb_fill(data.color.stroke, fill_opacity)) {
            context.set_fill_color(*fill_color);
            // The outline walks along the first line and back along the second, rather than
            // jumping across between them, and it is closed before the stroke set-up.
            context.begin_path();
            context.move_to(lines.x1, lines.y1);
            context.line_to(lines.x2, lines.y2);
            context.line_to(lines.x4, lines.y4);
            context.line_to(lines.x3, lines.y3);
            context.close_path();
            context.fill();
        }
    }
    begin_stroke(context, data);
    stroke_segment(context, crisp, lines.x1, lines.y1, lines.x2, lines.y2);
    stroke_segment(context, crisp, lines.x3, lines.y3, lines.x4, lines.y4);
}

TextAnchor oriented_channel_anchor(const PrimitiveData& data, const PrimitiveText& text, double dx,
                                   double dy, double x, double y) {
    const ScreenPoint normal = unit_normal(dx, dy, 0.001);
    // Example: font_size 12 gives a clearance of 12 × 0.5 + 8 = 14 px. align_offset turns that,
    // with v_align, into the distance moved along the normal.
    const double offset = align_offset(text.v_align, text.font_size * 0.5 + 8.0);
    return TextAnchor::with_rotation(data.color.stroke, x + offset * normal.x,
                                     y + offset * normal.y, upright_rotation(dx, dy));
}

}  // namespace mirovak
