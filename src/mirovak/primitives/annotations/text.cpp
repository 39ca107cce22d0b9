/*
 * Free text draws nothing: create gives its record the text "Text", and text_anchor puts that
 * label at the point's screen position.
 */
#include "mirovak/primitives/annotations/text.hpp"

#include "mirovak/primitives/annotations/annotation_record.hpp"

namespace mirovak {

std::unique_ptr<Primitive> Text::create(std::span<const PrimitivePoint> points,
                                        std::string_view color) {
    return std::make_unique<Text>(annotation_data(factory_data(color, 1.0), "Text"),
                                  first_point_or_origin(points));
}

std::optional<TextAnchor> Text::text_anchor(const RenderContext& context) const {
    if (!data_.text) return std::nullopt;
    return TextAnchor::make(data_.color.stroke, context.bar_to_x(bar), context.price_to_y(price));
}

void Text::visit_fields(FieldVisitor& out) {
    visit_point(out);
    // Font size, bold and italic are only exposed to hosts; text_anchor reads none of them.
    out.field("text", text).field("font_size", font_size).field("bold", bold).field("italic", italic);
}

}  // namespace mirovak
