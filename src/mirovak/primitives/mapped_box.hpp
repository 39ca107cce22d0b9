#pragma once
// The pixel box spanned by two anchor points mapped through the context:
// left/right the smaller/larger x, top/bottom the smaller/larger y.

#include <algorithm>

#include "mirovak/primitives/render_context.hpp"
#include "mirovak/primitives/text_anchors.hpp"

namespace mirovak {

inline PixelBox pixel_box(double x1, double y1, double x2, double y2) noexcept {
    return {std::min(x1, x2), std::max(x1, x2), std::min(y1, y2), std::max(y1, y2)};
}

inline PixelBox mapped_box(const RenderContext& context, PrimitivePoint p1, PrimitivePoint p2) {
    return pixel_box(context.bar_to_x(p1.bar), context.price_to_y(p1.price),
                     context.bar_to_x(p2.bar), context.price_to_y(p2.price));
}

}  // namespace mirovak
