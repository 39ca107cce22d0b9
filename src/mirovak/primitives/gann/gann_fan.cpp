/*
 * Builds and draws a Gann fan. base_slope measures the price change per 100 bars of p1–p2, rises
 * picks the direction, and ray_target places each slope's endpoint 100 bars away. render maps each
 * target to pixels and strokes one ray per slope from p1, either to the target or extended along
 * that direction.
 */
#include "mirovak/primitives/gann/gann_fan.hpp"

#include <cmath>

#include "mirovak/primitives/pivot_label_anchor.hpp"
#include "mirovak/primitives/point_completion.hpp"
#include "mirovak/primitives/screen_path.hpp"
#include "mirovak/primitives/stroke.hpp"

namespace mirovak {

std::unique_ptr<Primitive> GannFan::create(std::span<const PrimitivePoint> points,
                                           std::string_view color) {
    return std::make_unique<GannFan>(factory_data(color, 1.0), two_anchors(points, {20, 20}));
}

double GannFan::base_slope() const noexcept {
    // Both points share a bar, so division by zero is avoided by falling back to 100.
    if (bar2 == bar1) return 100;
    // For p1 = (0, 100) and p2 = (20, 110) this gives |10 / 20| * 100 = 50, so the 1x1 target is
    // (100, 150) and the 2x1 target is (100, 200).
    return std::abs((price2 - price1) / (bar2 - bar1)) * 100;
}

bool GannFan::rises() const noexcept {
    if (price2 > price1) return true;
    if (price2 < price1) return false;
    return upward;
}

PrimitivePoint GannFan::ray_target(const GannSlope& slope) const noexcept {
    const double rise = slope.ratio * base_slope();
    // The target lies 100 bars to the left when p2 is left of p1, otherwise 100 bars to the right.
    return {bar2 < bar1 ? bar1 - 100 : bar1 + 100, price1 + (rises() ? rise : -rise)};
}

void GannFan::render(RenderContext& context, bool) const {
    const PixelSnapper crisp(context.dpr());
    const double x1 = context.bar_to_x(bar1);
    const double y1 = context.price_to_y(price1);
    // Any chart diagonal is at most width + height, so a ray this long leaves the visible area
    // from any p1 inside the chart.
    const double reach = 2 * (context.chart_width() + context.chart_height());
    begin_stroke(context, data_);
    // One path per slope, so each ray is stroked separately.
    for (const GannSlope& slope : gann_fan_slopes) {
        const PrimitivePoint target = ray_target(slope);
        const double u = context.bar_to_x(target.bar);
        const double v = context.price_to_y(target.price);
        context.begin_path();
        context.move_to(crisp(x1), crisp(y1));
        if (extend) {
            // When unit_direction yields nothing, the path holds only the move and no ray is
            // drawn.
            if (const auto unit = unit_direction(u - x1, v - y1)) {
                context.line_to(crisp(x1 + unit->x * reach), crisp(y1 + unit->y * reach));
            }
        } else {
            context.line_to(crisp(u), crisp(v));
        }
        context.stroke();
    }
    end_stroke(context);
}

std::optional<TextAnchor> GannFan::text_anchor(const RenderContext& context) const {
    return pivot_label_anchor(data_, context.bar_to_x(bar1), context.price_to_y(price1),
                              context.bar_to_x(bar2), context.price_to_y(price2));
}

void GannFan::visit_fields(FieldVisitor& out) {
    visit_points(out);
    out.field("show_labels", show_labels).field("extend", extend).field("upward", upward);
}

}  // namespace mirovak
