#pragma once
// Drawing shared by the shape tools: each shape builds its geometry in pixels
// and hands it to one of these, which do the translucent fill and the stroke.

#include <span>
#include <string>
#include <string_view>

#include "mirovak/primitives/render_context.hpp"
#include "mirovak/primitives/screen_path.hpp"
#include "mirovak/primitives/text_anchors.hpp"
#include "mirovak/primitives/types.hpp"

namespace mirovak {

// The stroke colour with its alpha replaced by opacity × 255 (clamped to
// 0..255, truncated, NaN as 0) as two lower-case hex digits: "#2196F3" with
// 0.2 gives "#2196F333". Colours not in "#rrggbb" or "#rrggbbaa" form are
// parsed and written that way; text that is no colour is returned unchanged.
std::string translucent_fill_color(std::string_view stroke, double opacity);

// Fills the polygon with `fill_color` (unsnapped) when one is given, then
// strokes it with snapped vertices, closed when `closed`, and resets the dash.
void draw_polygon(RenderContext& context, const PrimitiveData& data,
                  std::span<const ScreenPoint> vertices, bool closed,
                  const std::string* fill_color);

// An ellipse in pixels, centre and radii.
struct ScreenEllipse {
    double center_x = 0.0;
    double center_y = 0.0;
    double radius_x = 0.0;
    double radius_y = 0.0;

    PixelBox box() const noexcept {
        return {center_x - radius_x, center_x + radius_x, center_y - radius_y,
                center_y + radius_y};
    }
};

// The ellipse around a centre with radii in bars and price units: each radius
// is the pixel distance from the centre to the centre moved by it.
ScreenEllipse map_ellipse(const RenderContext& context, PrimitivePoint center, double radius_bars,
                          double radius_price);

// Filled (translucent, when `fill_color` is given) and stroked, unsnapped.
void draw_ellipse(RenderContext& context, const PrimitiveData& data, const ScreenEllipse& shape,
                  const std::string* fill_color);

}  // namespace mirovak
