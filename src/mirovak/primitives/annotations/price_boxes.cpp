/*
 * Shared drawing steps of the price label and price note. The callers work out where the box sits
 * along x; these helpers set colours, the dash and the font, and size the box vertically from the
 * font size.
 */
#include "mirovak/primitives/annotations/price_boxes.hpp"

#include <cstdint>

#include "mirovak/primitives/stroke.hpp"
#include "mirovak/util/saturating_cast.hpp"

namespace mirovak {

double price_box_font_size(const PrimitiveData& data) noexcept {
    return data.text ? data.text->font_size : 12.0;
}

void stroke_price_guide(RenderContext& context, const PrimitiveData& data,
                        const PixelSnapper& crisp, double x1, double x2, double y) {
    static constexpr double dash[] = {4.0, 4.0};
    context.set_stroke_color(data.color.stroke);
    context.set_stroke_width(data.width);
    context.set_line_dash(dash);
    stroke_segment(context, crisp, x1, y, x2, y);
    // Clearing the dash keeps later strokes on the same context solid.
    context.set_line_dash({});
}

void fill_price_box(RenderContext& context, const PrimitiveData& data, const PixelSnapper& crisp,
                    std::string_view label, double font_size, double left, double width,
                    double text_x, double y) {
    context.set_fill_color(data.color.stroke);
    // The box is centred on y: at size 12 it runs from y - 8.4 to y + 8.4.
    context.fill_rect(crisp(left), crisp(y - 0.7 * font_size), width, 1.4 * font_size);
    context.set_fill_color("#000000");
    // Truncated toward zero: size 12.7 gives "12px sans-serif".
    std::string font = std::to_string(saturating_cast<std::int32_t>(font_size));
    font += "px sans-serif";
    context.set_font(font);
    // The baseline is 0.3 × size below y, so the text sits inside the box.
    context.fill_text(label, text_x, y + 0.3 * font_size);
}

}  // namespace mirovak
