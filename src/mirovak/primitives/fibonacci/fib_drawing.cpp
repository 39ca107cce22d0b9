/*
 * Draws the fan shared by the fan and speed/resistance tools. Both points are mapped to pixels
 * once, the base line is stroked, then each ratio gives one ray from p1.
 */
#include "mirovak/primitives/fibonacci/fib_drawing.hpp"

#include <cmath>

#include "mirovak/primitives/screen_path.hpp"
#include "mirovak/primitives/stroke.hpp"

namespace mirovak {

void render_fib_fan(RenderContext& context, const PrimitiveData& data, PrimitivePoint p1,
                    PrimitivePoint p2, std::span<const double> ratios, bool reverse, bool extend) {
    // Snaps each coordinate using the device pixel ratio; every segment and ray below passes its
    // endpoints through it.
    const PixelSnapper crisp(context.dpr());
    const double x1 = context.bar_to_x(p1.bar);
    const double y1 = context.price_to_y(p1.price);
    const double x2 = context.bar_to_x(p2.bar);
    const double y2 = context.price_to_y(p2.price);
    // Extended rays run this many pixels from p1 along their direction rather than ending at p2's
    // vertical.
    const double reach = 2 * context.chart_width();
    begin_stroke(context, data);
    stroke_segment(context, crisp, x1, y1, x2, y2);

    for (const double ratio : ratios) {
        // With reverse, ratio 0.25 becomes 0.75, which mirrors the ray set about the middle of the
        // move.
        const double r = reverse ? 1 - ratio : ratio;
        const double target_y = context.price_to_y(p1.price + r * (p2.price - p1.price));
        context.begin_path();
        context.move_to(crisp(x1), crisp(y1));
        if (extend) {
            // When unit_direction yields nothing, the path holds only the move_to, so that ray
            // draws no line.
            if (const auto unit = unit_direction(x2 - x1, target_y - y1)) {
                context.line_to(crisp(x1 + unit->x * reach), crisp(y1 + unit->y * reach));
            }
        } else {
            context.line_to(crisp(x2), crisp(target_y));
        }
        context.stroke();
    }
    end_stroke(context);
}

}  // namespace mirovak
