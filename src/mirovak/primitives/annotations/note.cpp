/*
 * Draws the note icon: a 16 × 24 px page centred on the point with its top-right corner cut,
 * filled and outlined in the marker style, plus a stroked fold along the cut. The label is placed
 * only when the record has a text and `expanded` is set.
 */
#include "mirovak/primitives/annotations/note.hpp"

#include "mirovak/primitives/annotations/annotation_record.hpp"
#include "mirovak/primitives/marker_drawing.hpp"

namespace mirovak {

std::unique_ptr<Primitive> Note::create(std::span<const PrimitivePoint> points,
                                        std::string_view color) {
    return std::make_unique<Note>(annotation_data(factory_data(color, 1.0), "Note"),
                                  first_point_or_origin(points));
}

void Note::render(RenderContext& context, bool) const {
    const PixelSnapper crisp(context.dpr());
    const auto [x, y] = to_screen(context, point());
    begin_marker(context, data_);
    // The edge from (x + 6, y - 12) to (x + 8, y - 8) is the cut corner.
    const std::array<ScreenPoint, 5> page{
        {{x - 8, y - 12}, {x + 6, y - 12}, {x + 8, y - 8}, {x + 8, y + 12}, {x - 8, y + 12}}};
    fill_and_stroke_polygon(context, crisp, page);
    // These three vertices run along the other two sides of the cut, so the fold and the page edge
    // close a small triangle.
    const std::array<ScreenPoint, 3> fold{{{x + 6, y - 12}, {x + 6, y - 8}, {x + 8, y - 8}}};
    stroke_vertices(context, fold, crisp);
}

std::optional<TextAnchor> Note::text_anchor(const RenderContext& context) const {
    if (!data_.text || !expanded) return std::nullopt;
    return TextAnchor::make(data_.color.stroke, context.bar_to_x(bar),
                            context.price_to_y(price) + 20);
}

void Note::visit_fields(FieldVisitor& out) {
    visit_point(out);
    out.field("title", title).field("content", content).field("expanded", expanded);
}

}  // namespace mirovak
