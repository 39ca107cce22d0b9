/*
 * Creates, draws and labels an axis-aligned rectangle given by two corners in bar/price units.
 * render maps both corners to pixels, normalises them into an origin and sizes, fills the area
 * when fill is on and strokes the outline. The label uses the pixel box of the two corners.
 */
#include "mirovak/primitives/shapes/rectangle.hpp"

#include <algorithm>
#include <array>

#include "mirovak/primitives/shapes/shape_drawing.hpp"
#include "mirovak/primitives/stroke.hpp"

namespace mirovak {

std::unique_ptr<Primitive> Rectangle::create(std::span<const PrimitivePoint> points,
                                             std::string_view color) {
    std::pair<PrimitivePoint, PrimitivePoint> corners{{0, 0}, {10, 0}};
    if (points.size() == 1) {
        // Example: one point at bar 50, price 200 gives the second corner (60, 210).
        corners = {points[0], {points[0].bar + 10, points[0].price * 1.05}};
    } else if (points.size() >= 2) {
        corners = {points[0], points[1]};
    }
    return std::make_unique<Rectangle>(factory_data(color, 2.0), corners);
}

void Rectangle::render(RenderContext& context, bool) const {
    const PixelSnapper crisp(context.dpr());
    const double x1 = context.bar_to_x(bar1);
    const double x2 = context.bar_to_x(bar2);
    const double y1 = context.price_to_y(price1);
    const double y2 = context.price_to_y(price2);
    // Corners may come in any order; min and max give a top-left origin and non-negative sizes.
    const double left = std::min(x1, x2);
    const double top = std::min(y1, y2);
    const double width = std::max(x1, x2) - left;
    const double height = std::max(y1, y2) - top;
    // The fill is drawn first, unsnapped, so the stroke lies over its edge.
    if (fill) {
        context.set_fill_color(translucent_fill_color(data_.color.stroke, fill_opacity));
        context.fill_rect(left, top, width, height);
    }
    begin_stroke(context, data_);
    // Only the origin is snapped; width and height stay as computed.
    context.stroke_rect(crisp(left), crisp(top), width, height);
    end_stroke(context);
}

std::optional<TextAnchor> Rectangle::text_anchor(const RenderContext& context) const {
    const std::array corners{p1(), p2()};
    return points_box_text_anchor(data_, context, corners);
}

void Rectangle::visit_fields(FieldVisitor& out) {
    visit_points(out);
    out.field("fill", fill).field("fill_opacity", fill_opacity).field("border_radius", border_radius);
}

}  // namespace mirovak
