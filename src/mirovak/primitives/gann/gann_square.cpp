/*
 * Builds and draws a Gann square. create fills in missing points with a (20, -20) offset. render
 * maps both points to a pixel box and, inside one stroke session, draws the outline, the inner
 * boxes scaled about the centre, the centre cross and the diagonals. visit_fields exposes the
 * points and four settings.
 */
#include "mirovak/primitives/gann/gann_square.hpp"

#include "mirovak/primitives/gann/gann_drawing.hpp"
#include "mirovak/primitives/mapped_box.hpp"
#include "mirovak/primitives/point_completion.hpp"
#include "mirovak/primitives/stroke.hpp"

namespace mirovak {

std::unique_ptr<Primitive> GannSquare::create(std::span<const PrimitivePoint> points,
                                              std::string_view color) {
    return std::make_unique<GannSquare>(factory_data(color, 1.0), two_anchors(points, {20, -20}));
}

void GannSquare::render(RenderContext& context, bool) const {
    const PixelSnapper crisp(context.dpr());
    const double x1 = context.bar_to_x(bar1);
    const double y1 = context.price_to_y(price1);
    const double x2 = context.bar_to_x(bar2);
    const double y2 = context.price_to_y(price2);
    const PixelBox box = pixel_box(x1, y1, x2, y2);
    // The centre is taken from the raw pixel coordinates, which matches the middle of the box.
    const double center_x = (x1 + x2) / 2;
    const double center_y = (y1 + y2) / 2;
    begin_stroke(context, data_);
    stroke_box_outline(context, crisp, box.left, box.top, box.right - box.left,
                       box.bottom - box.top);
    // Draws levels - 1 inner boxes, box i being i / levels of the outer size. With levels = 3 and
    // an outer box of 120 × 60, the inner boxes are 40 × 20 and 80 × 40, both centred.
    if (levels > 1) {
        const double n = levels;
        for (int i = 1; i < levels; ++i) {
            const double half_width = (box.right - box.left) / 2 * i / n;
            const double half_height = (box.bottom - box.top) / 2 * i / n;
            stroke_box_outline(context, crisp, center_x - half_width, center_y - half_height,
                               2 * half_width, 2 * half_height);
        }
    }
    // A horizontal and a vertical line through the centre, spanning the box.
    if (show_cardinal) {
        stroke_segment(context, crisp, box.left, center_y, box.right, center_y);
        stroke_segment(context, crisp, center_x, box.top, center_x, box.bottom);
    }
    if (show_ordinal) stroke_box_diagonals(context, crisp, box);
    end_stroke(context);
}

std::optional<TextAnchor> GannSquare::text_anchor(const RenderContext& context) const {
    return box_text_anchor(data_, mapped_box(context, p1(), p2()));
}

void GannSquare::visit_fields(FieldVisitor& out) {
    visit_points(out);
    out.field("show_labels", show_labels)
        .field("show_cardinal", show_cardinal)
        .field("show_ordinal", show_ordinal)
        .field("levels", levels);
}

}  // namespace mirovak
