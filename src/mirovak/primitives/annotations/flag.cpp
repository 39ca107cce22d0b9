/*
 * Draws the flag: a vertical pole from the point up to 30 px above it in the record's stroke
 * colour and width, and a triangular cloth in flag_color. The factory gives width 2 and the text
 * "Flag".
 */
#include "mirovak/primitives/annotations/flag.hpp"

#include "mirovak/primitives/annotations/annotation_record.hpp"
#include "mirovak/primitives/screen_path.hpp"
#include "mirovak/primitives/stroke.hpp"
#include "mirovak/primitives/text_anchors.hpp"

namespace mirovak {

std::unique_ptr<Primitive> Flag::create(std::span<const PrimitivePoint> points,
                                        std::string_view color) {
    return std::make_unique<Flag>(annotation_data(factory_data(color, 2.0), "Flag"),
                                  first_point_or_origin(points));
}

void Flag::render(RenderContext& context, bool) const {
    const PixelSnapper crisp(context.dpr());
    const auto [x, y] = to_screen(context, point());
    context.set_stroke_color(data_.color.stroke);
    context.set_stroke_width(data_.width);
    stroke_segment(context, crisp, x, y, x, y - 30);
    context.set_fill_color(flag_color);
    // The cloth spans y - 30 to y - 14 along the pole, its tip 25 px right at y - 22, midway
    // between.
    const std::array<ScreenPoint, 3> cloth{{{x, y - 30}, {x + 25, y - 22}, {x, y - 14}}};
    fill_vertices(context, cloth, &crisp);
}

std::optional<TextAnchor> Flag::text_anchor(const RenderContext& context) const {
    // Tested through label_text rather than data_.text directly; a null result places no label.
    if (label_text(data_) == nullptr) return std::nullopt;
    // 10 px left of the pole and 12 px below its foot.
    return TextAnchor::make(data_.color.stroke, context.bar_to_x(bar) - 10,
                            context.price_to_y(price) + 12);
}

void Flag::visit_fields(FieldVisitor& out) {
    visit_point(out);
    out.field("text", text).field("flag_color", flag_color);
}

}  // namespace mirovak
