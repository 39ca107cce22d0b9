/*
 * Builds and draws the emoji tool. create places the icon box from up to two points. render sets
 * the stroke state and replays the glyph steps chosen by emoji_type inside the box's pixel
 * rectangle.
 */
#include "mirovak/primitives/icons/emoji.hpp"

#include <cmath>

namespace mirovak {

std::unique_ptr<Primitive> Emoji::create(std::span<const PrimitivePoint> points,
                                         std::string_view color) {
    auto tool = std::make_unique<Emoji>(PrimitiveData::make(type_key, "Emoji", color, 1.0));
    if (!points.empty()) {
        tool->center_bar = points[0].bar;
        tool->center_price = points[0].price;
    }
    if (points.size() > 1) {
        // Radii come from the second point's distance to the first. Example: (10, 100) and (13,
        // 90) give 3 bars and 10 price units, and a zero distance gives 1.
        tool->radius_bars = std::fmax(std::abs(points[1].bar - points[0].bar), 1.0);
        tool->radius_price = std::fmax(std::abs(points[1].price - points[0].price), 1.0);
    }
    return tool;
}

void Emoji::render(RenderContext& context, bool) const {
    const IconBox pixels = box(context);
    const std::string_view stroke = data_.color.stroke;
    // Dash, colours, width and caps are reset before the replay, because glyph steps only change
    // the state they name. Fill and stroke both start in the tool's stroke colour.
    context.set_line_dash({});
    context.set_stroke_color(stroke);
    context.set_fill_color(stroke);
    context.set_stroke_width(2.0);
    context.set_line_cap("round");
    context.set_line_join("round");
    // An emoji_type outside the table yields no steps, so nothing is drawn.
    draw_emoji_glyph(context, emoji_glyph(emoji_type), pixels, stroke);
}

void Emoji::visit_fields(FieldVisitor& out) {
    visit_box(out);
    out.choice("emoji_type", emoji_type, emoji_type_name);
}

}  // namespace mirovak
