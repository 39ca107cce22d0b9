/*
 * Creates, draws and labels a polyline. render maps the anchors to pixels and passes them to
 * draw_polygon, with a fill colour only when the shape qualifies. text_anchor uses the pixel box
 * of the anchors.
 */
#include "mirovak/primitives/shapes/polyline.hpp"

#include "mirovak/primitives/shapes/shape_drawing.hpp"

namespace mirovak {

std::unique_ptr<Primitive> Polyline::create(std::span<const PrimitivePoint> points,
                                            std::string_view color) {
    return std::make_unique<Polyline>(factory_data(color, 2.0), points);
}

void Polyline::render(RenderContext& context, bool) const {
    if (anchors.size() < 2) return;
    const std::vector<ScreenPoint> vertices = to_screen(context, anchors);
    // All three conditions must hold: more than two vertices, closed and fill. An open or
    // two-point line is never filled, even with fill set.
    const bool filled = vertices.size() > 2 && closed && fill;
    const std::string fill_color =
        filled ? translucent_fill_color(data_.color.stroke, fill_opacity) : std::string();
    draw_polygon(context, data_, vertices, closed, filled ? &fill_color : nullptr);
}

std::optional<TextAnchor> Polyline::text_anchor(const RenderContext& context) const {
    return points_box_text_anchor(data_, context, anchors);
}

void Polyline::visit_fields(FieldVisitor& out) {
    out.anchors("points_data", anchors);
    out.field("closed", closed).field("fill", fill).field("fill_opacity", fill_opacity);
}

}  // namespace mirovak
