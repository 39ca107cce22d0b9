/*
 * Implements the price note: a dashed guide from the point to the chart's right edge, ending in a
 * box flush with that edge that holds the label. label chooses the words and render sizes the box
 * from them.
 */
#include "mirovak/primitives/annotations/price_note.hpp"

#include "mirovak/primitives/annotations/annotation_record.hpp"
#include "mirovak/primitives/annotations/price_boxes.hpp"
#include "mirovak/render/number_format.hpp"

namespace mirovak {

std::unique_ptr<Primitive> PriceNote::create(std::span<const PrimitivePoint> points,
                                             std::string_view color) {
    return std::make_unique<PriceNote>(annotation_data(factory_data(color, 1.0), "Price Note"),
                                       first_point_or_origin(points));
}

std::string PriceNote::label() const {
    // Used only when there is no record text and `text` is empty.
    std::string words = "Price Note";
    // Any record text wins, even an empty one, so `text` is read only when there is no record
    // text.
    if (data_.text) {
        words = data_.text->content;
    } else if (!text.empty()) {
        words = text;
    }
    // With show_price and price 42 the result is "42.00 - Price Note".
    if (!show_price) return words;
    std::string out;
    append_fixed2(out, price);
    out += " - ";
    out += words;
    return out;
}

void PriceNote::render(RenderContext& context, bool) const {
    const PixelSnapper crisp(context.dpr());
    const double x = context.bar_to_x(bar);
    const double y = context.price_to_y(price);
    const double right = context.chart_width();
    stroke_price_guide(context, data_, crisp, x, right, y);
    const std::string words = label();
    const double font_size = price_box_font_size(data_);
    // 10 bytes at size 12 give 72: the box spans right - 80 to right, and the text starts at right
    // - 76, leaving 4 px on each side.
    const double width = static_cast<double>(words.size()) * 0.6 * font_size;
    fill_price_box(context, data_, crisp, words, font_size, right - width - 8, width + 8,
                   right - width - 4, y);
}

void PriceNote::visit_fields(FieldVisitor& out) {
    visit_point(out);
    out.field("text", text).field("show_price", show_price);
}

}  // namespace mirovak
