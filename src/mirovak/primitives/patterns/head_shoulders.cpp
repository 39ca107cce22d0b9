/*
 * Head and shoulders tool: render builds a zigzag over the seven anchors, strokes a dashed
 * neckline when enabled and always draws the point labels, while the text anchor comes from the
 * box around all points.
 */
#include "mirovak/primitives/patterns/head_shoulders.hpp"

#include "mirovak/primitives/stroke.hpp"
#include "mirovak/primitives/text_anchors.hpp"

namespace mirovak {

std::unique_ptr<Primitive> HeadShoulders::create(std::span<const PrimitivePoint> points,
                                                 std::string_view color) {
    return std::make_unique<HeadShoulders>(factory_data(color, 2.0), points);
}

void HeadShoulders::render(RenderContext& context, bool) const {
    ZigzagDrawing zigzag(context, data_, anchors);
    if (show_neckline) {
        static constexpr double neckline_dash[] = {6.0, 3.0};
        const ScreenPoint left = zigzag.vertex(2);
        const ScreenPoint right = zigzag.vertex(4);
        // The third point continues the line from vertex 2 through vertex 4 by half its length,
        // e.g. left (100, 200) and right (300, 220) extend to (400, 230).
        const std::array neckline{left, right,
                                  ScreenPoint{right.x + 0.5 * (right.x - left.x),
                                              right.y + 0.5 * (right.y - left.y)}};
        context.set_line_dash(neckline_dash);
        zigzag.stroke_through(neckline);
        end_stroke(context);
    }
    zigzag.draw_labels(labels);
}

std::optional<TextAnchor> HeadShoulders::text_anchor(const RenderContext& context) const {
    return points_box_text_anchor(data_, context, anchors);
}

void HeadShoulders::visit_fields(FieldVisitor& out) {
    out.anchors("points", anchors);
    out.field("show_neckline", show_neckline).field("inverted", inverted);
}

}  // namespace mirovak
