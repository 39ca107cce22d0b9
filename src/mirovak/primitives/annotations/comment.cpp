/*
 * Draws the comment marker: a filled 10 px radius circle at the point in the marker style, a small
 * tail whose tip is 16 px below the point, and three short black lines across the circle. The
 * label, when the record has text, goes under the tail.
 */
#include "mirovak/primitives/annotations/comment.hpp"

#include <numbers>

#include "mirovak/primitives/annotations/annotation_record.hpp"
#include "mirovak/primitives/marker_drawing.hpp"
#include "mirovak/primitives/stroke.hpp"
#include "mirovak/primitives/text_anchors.hpp"

namespace mirovak {

std::unique_ptr<Primitive> Comment::create(std::span<const PrimitivePoint> points,
                                           std::string_view color) {
    return std::make_unique<Comment>(annotation_data(factory_data(color, 1.0), "Comment"),
                                     first_point_or_origin(points));
}

void Comment::render(RenderContext& context, bool) const {
    const PixelSnapper crisp(context.dpr());
    const auto [x, y] = to_screen(context, point());
    begin_marker(context, data_);
    context.begin_path();
    context.arc(x, y, 10.0, 0.0, 2 * std::numbers::pi);
    context.fill();
    // Three screen vertices; the tip at (x - 8, y + 16) is what text_anchor measures from.
    const std::array<ScreenPoint, 3> tail{{{x - 3, y + 8}, {x - 8, y + 16}, {x + 2, y + 8}}};
    fill_vertices(context, tail, &crisp);
    context.set_stroke_color("#000000");
    context.set_stroke_width(1.0);
    // Three 10 px strokes 3 px apart, always black at width 1 whatever the record's colour and
    // width.
    for (const double line_y : {y - 3, y, y + 3}) {
        stroke_segment(context, crisp, x - 5, line_y, x + 5, line_y);
    }
}

std::optional<TextAnchor> Comment::text_anchor(const RenderContext& context) const {
    // For a 14 px high label the anchor lands at y + 27, so the label's top edge is 20 px below
    // the point.
    if (!data_.text) return std::nullopt;
    // Centred 4 px below the tail's tip (16 px under the point).
    return TextAnchor::make(data_.color.stroke, context.bar_to_x(bar),
                            context.price_to_y(price) + 20 + label_height(*data_.text) / 2);
}

void Comment::visit_fields(FieldVisitor& out) {
    visit_point(out);
    out.field("text", text).field("author", author).field("timestamp", timestamp);
}

}  // namespace mirovak
