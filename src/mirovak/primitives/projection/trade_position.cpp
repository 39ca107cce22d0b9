/*
 * Draws the long and short positions through one pair of functions shared by both TradePosition
 * tools. render_trade_position fills the stop and target zones and strokes the three price lines
 * from the entry bar to the right edge. trade_position_text_anchor returns the box a label is
 * placed in, or nothing when the tool has no label text.
 */
#include "mirovak/primitives/projection/trade_position.hpp"

#include <cmath>

#include "mirovak/primitives/stroke.hpp"
#include "mirovak/primitives/text_anchors.hpp"

namespace mirovak {

void render_trade_position(RenderContext& context, const PrimitiveData& data, double bar,
                           double entry_price, double stop_loss, double take_profit) {
    const PixelSnapper crisp(context.dpr());
    const double width = context.chart_width();
    const double x = context.bar_to_x(bar);
    const double entry_y = context.price_to_y(entry_price);
    const double stop_y = context.price_to_y(stop_loss);
    const double target_y = context.price_to_y(take_profit);

    // fmin keeps the entry line as the top when the other price maps to NaN.
    context.set_fill_color("#FF000030");
    // Each zone's height is the pixel gap between the entry and the other line, so a stop above
    // the entry (short) or below it (long) fills the band between them. For example, entry_y 200
    // and stop_y 260 fill from 200 to 260.
    context.fill_rect(crisp(x), std::fmin(entry_y, stop_y), width - x, std::abs(stop_y - entry_y));
    context.set_fill_color("#00FF0030");
    context.fill_rect(crisp(x), std::fmin(entry_y, target_y), width - x,
                      std::abs(target_y - entry_y));

    // The dash and width come from the tool's style and apply only to the three lines, not to the
    // fills above.
    context.set_line_dash(dash_pattern(data.style));
    context.set_stroke_width(data.width);
    // The entry line takes the theme's text colour: white would vanish on a light background.
    context.set_stroke_color(context.text_color());
    stroke_segment(context, crisp, x, entry_y, width, entry_y);
    context.set_stroke_color("#FF0000");
    stroke_segment(context, crisp, x, stop_y, width, stop_y);
    context.set_stroke_color("#00FF00");
    stroke_segment(context, crisp, x, target_y, width, target_y);
    end_stroke(context);
}

std::optional<TextAnchor> trade_position_text_anchor(const RenderContext& context,
                                                     const PrimitiveData& data, double bar,
                                                     double entry_price, double stop_loss,
                                                     double take_profit) {
    if (label_text(data) == nullptr) return std::nullopt;
    const double entry_y = context.price_to_y(entry_price);
    const double stop_y = context.price_to_y(stop_loss);
    const double target_y = context.price_to_y(take_profit);
    const PixelBox box{context.bar_to_x(bar), context.chart_width(),
                       std::fmin(entry_y, std::fmin(stop_y, target_y)),
                       std::fmax(entry_y, std::fmax(stop_y, target_y))};
    return box_text_anchor(data, box);
}

}  // namespace mirovak
