#pragma once
// Drawing shared by the Gann box and the Gann square.

#include "mirovak/primitives/render_context.hpp"
#include "mirovak/primitives/snapping.hpp"
#include "mirovak/primitives/text_anchors.hpp"

namespace mirovak {

// begin_path, rect at the snapped top-left corner with the unsnapped size, stroke.
void stroke_box_outline(RenderContext& context, const PixelSnapper& crisp, double left, double top,
                        double width, double height);

// Top-left to bottom-right, then bottom-left to top-right.
void stroke_box_diagonals(RenderContext& context, const PixelSnapper& crisp, const PixelBox& box);

}  // namespace mirovak
