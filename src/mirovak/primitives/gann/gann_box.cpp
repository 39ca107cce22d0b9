/*
 * Builds a Gann box from two points and draws it. create fills in missing points with a (20, -10)
 * offset. render maps both points to a pixel box and, inside one stroke session, draws the
 * outline, an optional grid and both diagonals. visit_fields exposes the points and three
 * settings.
 */
#include "mirovak/primitives/gann/gann_box.hpp"

#include "mirovak/primitives/gann/gann_drawing.hpp"
#include "mirovak/primitives/mapped_box.hpp"
#include "mirovak/primitives/point_completion.hpp"
#include "mirovak/primitives/stroke.hpp"

namespace mirovak {

std::unique_ptr<Primitive> GannBox::create(std::span<const PrimitivePoint> points,
                                           std::string_view color) {
    return std::make_unique<GannBox>(factory_data(color, 1.0), two_anchors(points, {20, -10}));
}

void GannBox::render(RenderContext& context, bool) const {
    const PixelSnapper crisp(context.dpr());
    const PixelBox box = mapped_box(context, p1(), p2());
    const double width = box.right - box.left;
    const double height = box.bottom - box.top;
    begin_stroke(context, data_);
    stroke_box_outline(context, crisp, box.left, box.top, width, height);
    // Draws divisions - 1 lines each way; with divisions = 4 and a width of 200, the vertical
    // lines fall at left + 50, 100 and 150.
    if (show_grid && divisions > 1) {
        // Converting to double keeps i * width / n a floating-point division.
        const double n = divisions;
        for (int i = 1; i < divisions; ++i) {
            const double x = box.left + i * width / n;
            const double y = box.top + i * height / n;
            stroke_segment(context, crisp, x, box.top, x, box.bottom);
            stroke_segment(context, crisp, box.left, y, box.right, y);
        }
    }
    stroke_box_diagonals(context, crisp, box);
    end_stroke(context);
}

std::optional<TextAnchor> GannBox::text_anchor(const RenderContext& context) const {
    return box_text_anchor(data_, mapped_box(context, p1(), p2()));
}

void GannBox::visit_fields(FieldVisitor& out) {
    visit_points(out);
    out.field("show_labels", show_labels).field("show_grid", show_grid).field("divisions", divisions);
}

}  // namespace mirovak
