/*
 * Implements the price label. label picks the words, then render draws a dashed guide from the
 * left edge to 5 px before the point and a box centred on the point, sized from the words. The
 * text is drawn in the box, so no separate anchor is given.
 */
#include "mirovak/primitives/annotations/price_label.hpp"

#include "mirovak/primitives/annotations/annotation_record.hpp"
#include "mirovak/primitives/annotations/price_boxes.hpp"
#include "mirovak/render/number_format.hpp"

namespace mirovak {

std::unique_ptr<Primitive> PriceLabel::create(std::span<const PrimitivePoint> points,
                                              std::string_view color) {
    return std::make_unique<PriceLabel>(annotation_data(factory_data(color, 1.0), ""),
                                        first_point_or_origin(points));
}

std::string PriceLabel::label() const {
    // The factory's record text has no words, so a fresh label falls through to custom_text or the
    // price.
    if (data_.text && !data_.text->content.empty()) return data_.text->content;
    if (custom_text) return *custom_text;
    std::string out;
    // Price 101.5 gives "101.50".
    append_fixed2(out, price);
    return out;
}

void PriceLabel::render(RenderContext& context, bool) const {
    const PixelSnapper crisp(context.dpr());
    const double x = context.bar_to_x(bar);
    const double y = context.price_to_y(price);
    const std::string words = label();
    const double font_size = price_box_font_size(data_);
    if (show_line) stroke_price_guide(context, data_, crisp, 0.0, x - 5, y);
    // 0.65 × size per byte: 6 bytes at size 12 give 46.8 px. The text starts 4 px inside the box's
    // left edge.
    const double width = static_cast<double>(words.size()) * 0.65 * font_size;
    const double left = x - width / 2;
    fill_price_box(context, data_, crisp, words, font_size, left, width, left + 4, y);
}

void PriceLabel::visit_fields(FieldVisitor& out) {
    visit_point(out);
    out.field("custom_text", custom_text).field("show_line", show_line);
}

}  // namespace mirovak
