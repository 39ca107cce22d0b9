#pragma once
// Small filled pictograms at fixed pixel sizes (arrowheads, signposts, notes):
// filled and outlined in the stroke colour, their vertices snapped.

#include <span>

#include "mirovak/primitives/render_context.hpp"
#include "mirovak/primitives/screen_path.hpp"
#include "mirovak/primitives/types.hpp"

namespace mirovak {

// set_fill_color and set_stroke_color with the stroke colour, then
// set_stroke_width with the record width.
void begin_marker(RenderContext& context, const PrimitiveData& data);

// begin_path, the snapped vertices, close_path, fill, stroke.
void fill_and_stroke_polygon(RenderContext& context, const PixelSnapper& crisp,
                             std::span<const ScreenPoint> vertices);

}  // namespace mirovak
