/*
 * Info line: a two-point segment with a centred text box on it. The box summarises the price
 * change, the percent change and the bar span. label() builds the text from the three flags, and
 * render draws the segment and then the box only when that text is non-empty.
 */
#include "mirovak/primitives/lines/info_line.hpp"

#include <cmath>
#include <cstdint>

#include "mirovak/primitives/stroke.hpp"
#include "mirovak/render/number_format.hpp"
#include "mirovak/util/saturating_cast.hpp"

namespace mirovak {

std::unique_ptr<Primitive> InfoLine::create(std::span<const PrimitivePoint> points,
                                            std::string_view color) {
    return std::make_unique<InfoLine>(factory_data(color, 2.0), two_points_or_repeat(points));
}

std::string InfoLine::label() const {
    std::string text;
    // A space is added only before the second and third parts, so turning parts off leaves no
    // stray spaces.
    const auto separate = [&text] {
        if (!text.empty()) text += ' ';
    };
    if (show_price_diff) {
        const double difference = price2 - price1;
        // For price1 = 100 and price2 = 102.5 this gives "+2.50". Zero also gets a plus sign.
        if (difference >= 0) text += '+';
        append_fixed2(text, difference);
    }
    if (show_percent) {
        separate();
        // A base price within 1e-10 of zero gives 0 percent rather than dividing by it. For 100 to
        // 102.5, the result is 2.5 / 100 * 100 = 2.5, shown as "(+2.50%)".
        const double percent =
            std::abs(price1) < 1e-10 ? 0.0 : (price2 - price1) / price1 * 100.0;
        text += '(';
        if (percent >= 0) text += '+';
        append_fixed2(text, percent);
        text += "%)";
    }
    if (show_bars) {
        separate();
        // The bar span is rounded to the nearest whole bar and saturated to int64. It is negative
        // when bar2 lies left of bar1, for example bar1 = 10 and bar2 = 20 gives "10 bars".
        text += std::to_string(saturating_cast<std::int64_t>(std::round(bar2 - bar1)));
        text += " bars";
    }
    return text;
}

void InfoLine::render(RenderContext& context, bool) const {
    const PixelSnapper crisp(context.dpr());
    const double x1 = context.bar_to_x(bar1);
    const double y1 = context.price_to_y(price1);
    const double x2 = context.bar_to_x(bar2);
    const double y2 = context.price_to_y(price2);
    stroke_styled_segment(context, data_, crisp, x1, y1, x2, y2);

    const std::string text = label();
    // With all three flags off, only the segment is drawn.
    if (text.empty()) return;
    context.set_font("12px sans-serif");
    const double text_width = context.measure_text(text);
    const double middle_x = (x1 + x2) / 2;
    const double middle_y = (y1 + y2) / 2;
    context.set_fill_color("rgba(30, 30, 30, 0.85)");
    // The box is 12 px wider than the text and 20 px tall, centred on the midpoint. For example,
    // 80 px text gives a 92 by 20 box starting at midpoint x - 46 and y - 10.
    context.fill_rect(middle_x - (text_width + 12) / 2, middle_y - 10, text_width + 12, 20);
    context.set_fill_color(data_.color.stroke);
    context.set_text_align(CanvasTextAlign::Center);
    context.set_text_baseline(CanvasTextBaseline::Middle);
    context.fill_text(text, middle_x, middle_y);
}

std::optional<TextAnchor> InfoLine::text_anchor(const RenderContext& context) const {
    return segment_anchor(context);
}

void InfoLine::visit_fields(FieldVisitor& out) {
    // Both points are written first, then the three label toggles.
    visit_points(out);
    out.field("show_price_diff", show_price_diff)
        .field("show_percent", show_percent)
        .field("show_bars", show_bars);
}

}  // namespace mirovak
