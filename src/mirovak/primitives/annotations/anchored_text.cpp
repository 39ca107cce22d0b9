/*
 * Makes and places the anchored-text tool. The factory builds a one-point record labelled
 * "Anchored Text", render draws nothing itself, and text_anchor puts the record's label at the
 * point, over a padded background when asked.
 */
#include "mirovak/primitives/annotations/anchored_text.hpp"

#include "mirovak/primitives/annotations/annotation_record.hpp"

namespace mirovak {

std::unique_ptr<Primitive> AnchoredText::create(std::span<const PrimitivePoint> points,
                                                std::string_view color) {
    return std::make_unique<AnchoredText>(
        annotation_data(factory_data(color, 1.0), "Anchored Text"), first_point_or_origin(points));
}

std::optional<TextAnchor> AnchoredText::text_anchor(const RenderContext& context) const {
    // Without a record text nothing is placed, so `background` then has no effect.
    if (!data_.text) return std::nullopt;
    TextAnchor anchor =
        TextAnchor::make(data_.color.stroke, context.bar_to_x(bar), context.price_to_y(price));
    if (background) {
        anchor.background = data_.color.stroke + "40";
        anchor.padding = 4.0;
    }
    return anchor;
}

void AnchoredText::visit_fields(FieldVisitor& out) {
    visit_point(out);
    out.field("text", text).field("font_size", font_size).field("background", background);
}

}  // namespace mirovak
