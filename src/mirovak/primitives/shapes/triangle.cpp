/*
 * Builds, draws and labels a three-vertex shape stored as six bar/price fields. create fills in
 * missing vertices from the first. render maps the three vertices to pixels and hands them to
 * draw_polygon as a closed outline. text_anchor places a label inside their pixel box.
 */
#include "mirovak/primitives/shapes/triangle.hpp"

#include <algorithm>

#include "mirovak/primitives/shapes/shape_drawing.hpp"

namespace mirovak {

Triangle::Triangle(PrimitiveData data, const std::array<PrimitivePoint, 3>& vertices)
    : PrimitiveBase(std::move(data)),
      bar1(vertices[0].bar),
      price1(vertices[0].price),
      bar2(vertices[1].bar),
      price2(vertices[1].price),
      bar3(vertices[2].bar),
      price3(vertices[2].price) {}

std::unique_ptr<Primitive> Triangle::create(std::span<const PrimitivePoint> points,
                                            std::string_view color) {
    std::array<PrimitivePoint, 3> vertices{{{0, 100}, {10, 105}, {5, 95}}};
    if (!points.empty()) {
        const PrimitivePoint first = points[0];
        // Example: only (20, 200) gives (20, 200), (30, 210) and (25, 190). When a second point is
        // given it is kept, and only the third is derived.
        vertices = {{first,
                     points.size() > 1 ? points[1]
                                       : PrimitivePoint{first.bar + 10, 1.05 * first.price},
                     points.size() > 2 ? points[2]
                                       : PrimitivePoint{first.bar + 5, 0.95 * first.price}}};
    }
    return std::make_unique<Triangle>(factory_data(color, 2.0), vertices);
}

void Triangle::render(RenderContext& context, bool) const {
    const std::array<ScreenPoint, 3> vertices{to_screen(context, {bar1, price1}),
                                              to_screen(context, {bar2, price2}),
                                              to_screen(context, {bar3, price3})};
    // The colour is built on every render but passed only when fill is on.
    const std::string fill_color = translucent_fill_color(data_.color.stroke, fill_opacity);
    draw_polygon(context, data_, vertices, true, fill ? &fill_color : nullptr);
}

std::optional<TextAnchor> Triangle::text_anchor(const RenderContext& context) const {
    const PrimitiveText* text = label_text(data_);
    // No label text means no anchor, before any coordinate work.
    if (text == nullptr) return std::nullopt;
    const std::array<ScreenPoint, 3> vertices{to_screen(context, {bar1, price1}),
                                              to_screen(context, {bar2, price2}),
                                              to_screen(context, {bar3, price3})};
    // Pixel bounds of the vertices; they set the edges used for Start and End alignment.
    const auto [left, right] = std::minmax({vertices[0].x, vertices[1].x, vertices[2].x});
    const auto [top, bottom] = std::minmax({vertices[0].y, vertices[1].y, vertices[2].y});

    // Centre alignment uses the mean of the vertices mapped to pixels rather than the middle of
    // the box: vertices at bars 0, 10 and 5 give bar 5.
    double x = context.bar_to_x((bar1 + bar2 + bar3) / 3);
    if (text->h_align == TextAlign::Start) x = left + 10;
    if (text->h_align == TextAlign::End) x = right - 10;
    double y = context.price_to_y((price1 + price2 + price3) / 3);
    // The vertical Start/End insets include half the font size, so at font 12 the anchor sits 16
    // pixels inside the top or bottom.
    if (text->v_align == TextAlign::Start) y = top + 10 + 0.5 * text->font_size;
    if (text->v_align == TextAlign::End) y = bottom - 10 - 0.5 * text->font_size;
    return TextAnchor::make(data_.color.stroke, x, y);
}

void Triangle::visit_fields(FieldVisitor& out) {
    out.anchor("bar1", bar1)
        .anchor("price1", price1)
        .anchor("bar2", bar2)
        .anchor("price2", price2)
        .anchor("bar3", bar3)
        .anchor("price3", price3)
        .field("fill", fill)
        .field("fill_opacity", fill_opacity);
}

}  // namespace mirovak
