/*
 * Implements the triangle pattern's type names, factory, point handling and drawing. create starts
 * from factory data and sets bar2 twenty bars past the first point. set_points then overwrites
 * bar2 only when a third point exists, and a three-point list gets a mirrored second bottom.
 * set_points and translate work directly on the six anchor fields. render maps them to pixels and
 * draws two solid trend lines, two dashed vertical edges, a translucent fill and, optionally, the
 * type label.
 */
#include "mirovak/primitives/patterns/triangle_pattern.hpp"

#include "mirovak/primitives/screen_path.hpp"
#include "mirovak/primitives/stroke.hpp"
#include "mirovak/primitives/text_anchors.hpp"

namespace mirovak {

std::string_view triangle_type_name(TriangleType type) noexcept {
    switch (type) {
        case TriangleType::Symmetrical: return "Symmetrical";
        case TriangleType::Ascending: return "Ascending";
        case TriangleType::Descending: return "Descending";
        case TriangleType::Expanding: return "Expanding";
    }
    // Reached only for a value outside the four enumerators, and falls back to the first name.
    return "Symmetrical";
}

std::string_view triangle_type_label(TriangleType type) noexcept {
    switch (type) {
        case TriangleType::Symmetrical: return "Sym";
        case TriangleType::Ascending: return "Asc";
        case TriangleType::Descending: return "Desc";
        case TriangleType::Expanding: return "Exp";
    }
    return "Sym";
}

std::unique_ptr<Primitive> TrianglePattern::create(std::span<const PrimitivePoint> points,
                                                   std::string_view color) {
    auto pattern = std::make_unique<TrianglePattern>(factory_data(color, 2.0));
    // Set before set_points so that with one or two points bar2 still follows the first point. A
    // third point replaces it, and with no points bar2 keeps its default 20.
    if (!points.empty()) pattern->bar2 = points[0].bar + 20;
    pattern->set_points(points);
    // Without a fourth point a fixed price would leave the lower line far from
    // prices of any other scale.
    if (points.size() == 3) {
        // Example: tops and bottoms 100, 90 and second top 97 give 100 + 90 − 97 = 93, which lies
        // as far below the first edge's middle 95 as 97 lies above it.
        pattern->price2_bottom =
            pattern->price1_top + pattern->price1_bottom - pattern->price2_top;
    }
    return pattern;
}

void TrianglePattern::set_points(std::span<const PrimitivePoint> points) {
    if (points.size() > 0) {
        bar1 = points[0].bar;
        price1_top = points[0].price;
    }
    if (points.size() > 1) price1_bottom = points[1].price;
    if (points.size() > 2) {
        bar2 = points[2].bar;
        price2_top = points[2].price;
    }
    if (points.size() > 3) price2_bottom = points[3].price;
}

void TrianglePattern::translate(double bar_delta, double price_delta) {
    bar1 += bar_delta;
    bar2 += bar_delta;
    price1_top += price_delta;
    price1_bottom += price_delta;
    price2_top += price_delta;
    price2_bottom += price_delta;
}

void TrianglePattern::render(RenderContext& context, bool) const {
    const PixelSnapper crisp(context.dpr());
    const double x1 = context.bar_to_x(bar1);
    const double x2 = context.bar_to_x(bar2);
    const double y1_top = context.price_to_y(price1_top);
    const double y1_bottom = context.price_to_y(price1_bottom);
    const double y2_top = context.price_to_y(price2_top);
    const double y2_bottom = context.price_to_y(price2_bottom);

    begin_stroke(context, data_);
    stroke_segment(context, crisp, x1, y1_top, x2, y2_top);
    stroke_segment(context, crisp, x1, y1_bottom, x2, y2_bottom);
    static constexpr double edge_dash[] = {3.0, 3.0};
    // Set after the two trend lines are stroked, so that only the vertical edges at bar1 and bar2
    // come out dashed.
    context.set_line_dash(edge_dash);
    stroke_segment(context, crisp, x1, y1_top, x1, y1_bottom);
    stroke_segment(context, crisp, x2, y2_top, x2, y2_bottom);
    end_stroke(context);

    std::string shade = data_.color.stroke;
    // When the stroke is a six-digit hex colour, appending "20" makes an #RRGGBBAA colour: the
    // same hue at low opacity.
    shade += "20";
    context.set_fill_color(shade);
    // The corners run around the shape, top edge left to right and then bottom edge right to left,
    // so the polygon does not cross itself.
    const std::array<ScreenPoint, 4> area{
        {{x1, y1_top}, {x2, y2_top}, {x2, y2_bottom}, {x1, y1_bottom}}};
    fill_vertices(context, area, &crisp);

    if (!show_labels) return;
    context.set_fill_color(data_.color.stroke);
    context.set_font("11px sans-serif");
    // x sits 10 px left of the midpoint between the bars. y is the mean of the four corner
    // heights, so corners at 100, 120, 104 and 116 give 110.
    context.fill_text(triangle_type_label(triangle_type), (x1 + x2) * 0.5 - 10,
                      (y1_top + y1_bottom + y2_top + y2_bottom) * 0.25);
}

std::optional<TextAnchor> TrianglePattern::text_anchor(const RenderContext& context) const {
    // Works from the four points that points() reads out in anchor_fields order.
    return points_box_text_anchor(data_, context, points());
}

void TrianglePattern::visit_fields(FieldVisitor& out) {
    // This order is the JSON key order after "data". triangle_type is written by name through
    // triangle_type_name.
    out.anchor("bar1", bar1)
        .anchor("price1_top", price1_top)
        .anchor("price1_bottom", price1_bottom)
        .anchor("bar2", bar2)
        .anchor("price2_top", price2_top)
        .anchor("price2_bottom", price2_bottom)
        .field("show_labels", show_labels)
        .choice("triangle_type", triangle_type, triangle_type_name);
}

}  // namespace mirovak
