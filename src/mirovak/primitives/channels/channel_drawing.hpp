#pragma once
// Drawing shared by the channel tools: two bounding lines with an optional
// translucent fill between them, and the label placed along the channel.

#include <optional>
#include <utility>

#include "mirovak/primitives/render_context.hpp"
#include "mirovak/primitives/snapping.hpp"
#include "mirovak/primitives/text_anchors.hpp"
#include "mirovak/primitives/types.hpp"

namespace mirovak {

// The two lines in pixels, each from its start to its end.
struct ChannelLines {
    double x1, y1, x2, y2;  // first line
    double x3, y3, x4, y4;  // second line
};

// When `fill` is set, fills the polygon first start, first end, second end,
// second start (unsnapped) with the stroke's "#RRGGBB" and the alpha of
// `fill_opacity`; a stroke from which no "#RRGGBB" can be cut gets no fill.
// Then the stroke set-up and each line as its own snapped path. The caller
// draws anything else and resets the dash pattern.
void draw_channel(RenderContext& context, const PrimitiveData& data, const PixelSnapper& crisp,
                  const ChannelLines& lines, bool fill, double fill_opacity);

// The label anchor at (x, y), moved across and rotated with the direction (dx, dy)
// as channel_label_anchor describes.
TextAnchor oriented_channel_anchor(const PrimitiveData& data, const PrimitiveText& text, double dx,
                                   double dy, double x, double y);

// The label of a channel, rotated with the direction (dx, dy) of its first
// (or centre) line folded into -π/2 .. π/2. `base(t)` gives the point, as a
// pair (x, y), at fraction t = 0, 0.5, 1 for h_align Start, Center, End;
// v_align moves it font_size × 0.5 + 8 px along the line's normal
// (-dy, dx) / length, which, unlike the segment rule, is never reversed;
// (0, -1) for a line shorter than 0.001 px. Absent without text content.
template <typename BasePoint>
std::optional<TextAnchor> channel_label_anchor(const PrimitiveData& data, double dx, double dy,
                                               const BasePoint& base) {
    const PrimitiveText* text = label_text(data);
    if (text == nullptr) return std::nullopt;
    const double t = text->h_align == TextAlign::Start  ? 0.0
                     : text->h_align == TextAlign::End ? 1.0
                                                       : 0.5;
    const auto [x, y] = base(t);
    return oriented_channel_anchor(data, *text, dx, dy, x, y);
}

}  // namespace mirovak
