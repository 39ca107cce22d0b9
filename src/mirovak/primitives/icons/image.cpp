/*
 * Builds and draws the image tool in its icon box. The box is turned into a pixel rectangle, and
 * the URL's picture is drawn there when the context succeeds. Otherwise a placeholder outline with
 * both diagonals is drawn.
 */
#include "mirovak/primitives/icons/image.hpp"

#include "mirovak/primitives/snapping.hpp"

namespace mirovak {

std::unique_ptr<Primitive> Image::create(std::span<const PrimitivePoint> points,
                                         std::string_view color) {
    auto tool = std::make_unique<Image>(factory_data(color, 1.0));
    if (!points.empty()) {
        tool->center_bar = points[0].bar;
        tool->center_price = points[0].price;
    }
    // The radii are set unconditionally, so a second point passed to create does not size the box.
    tool->radius_bars = 5.0;
    tool->radius_price = 100.0;
    return tool;
}

void Image::render(RenderContext& context, bool) const {
    const PixelSnapper crisp(context.dpr());
    const IconBox pixels = box(context);
    // Example: centre x 200 with radius_x 30 gives left 170 and width 60.
    const double left = pixels.center_x - pixels.radius_x;
    const double top = pixels.center_y - pixels.radius_y;
    const double width = 2.0 * pixels.radius_x;
    const double height = 2.0 * pixels.radius_y;
    // An empty URL skips the attempt. A false return from draw_image falls through to the
    // placeholder.
    if (!url.empty() && context.draw_image(url, left, top, width, height)) return;

    // Placeholder: the outline and both diagonals, always 1 px wide.
    context.set_stroke_color(data_.color.stroke);
    context.set_stroke_width(1.0);
    // Only the corner passes through the snapper; the width and height are used as they are.
    context.stroke_rect(crisp(left), crisp(top), width, height);
    context.begin_path();
    context.move_to(crisp(left), crisp(top));
    context.line_to(crisp(left + width), crisp(top + height));
    context.move_to(crisp(left + width), crisp(top));
    context.line_to(crisp(left), crisp(top + height));
    context.stroke();
}

void Image::visit_fields(FieldVisitor& out) {
    visit_box(out);
    out.field("url", url);
}

}  // namespace mirovak
