#pragma once
// Stroke helpers shared by the drawing tools.
//
//   begin_stroke   the stroke set-up: set_stroke_color (stroke colour),
//                  set_stroke_width (width), set_line_dash (pattern of style)
//   end_stroke     set_line_dash with an empty list, after a tool's last stroke
//   begin_solid_stroke  set_stroke_color, set_stroke_width, then end_stroke
//   stroke_line    begin_path, move_to, line_to, stroke, ends as given
//   stroke_segment the same with both ends snapped
//   stroke_styled_segment  begin_stroke, stroke_segment, end_stroke: one
//                  snapped segment in the record's colour, width and style
//   stroke_full_height  a vertical line at x from 0 down to height, unsnapped
//   level_style_dash  dash pattern of a level's style text

#include <span>
#include <string_view>

#include "mirovak/primitives/render_context.hpp"
#include "mirovak/primitives/snapping.hpp"
#include "mirovak/primitives/types.hpp"

namespace mirovak {

void begin_stroke(RenderContext& context, const PrimitiveData& data);
void end_stroke(RenderContext& context);
void begin_solid_stroke(RenderContext& context, const PrimitiveData& data);

void stroke_line(RenderContext& context, double x1, double y1, double x2, double y2);

void stroke_segment(RenderContext& context, const PixelSnapper& crisp, double x1, double y1,
                    double x2, double y2);

void stroke_styled_segment(RenderContext& context, const PrimitiveData& data,
                           const PixelSnapper& crisp, double x1, double y1, double x2, double y2);

// x is drawn as given: callers snap it when the line should be crisp.
void stroke_full_height(RenderContext& context, double x, double height);

// "dotted" 2,2; "dashed" 8,4; "large_dashed" 12,6; "sparse_dotted" 2,8; any
// other text (including "solid") gives `otherwise`.
std::span<const double> level_style_dash(std::string_view style,
                                         std::span<const double> otherwise = {}) noexcept;

}  // namespace mirovak
