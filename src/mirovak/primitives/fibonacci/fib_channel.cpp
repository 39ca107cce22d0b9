#include "mirovak/primitives/fibonacci/fib_channel.hpp"

#include <algorithm>
#include <cmath>

#include "mirovak/primitives/point_completion.hpp"
#include "mirovak/primitives/screen_path.hpp"
#include "mirovak/primitives/stroke.hpp"
#include "mirovak/primitives/text_anchors.hpp"

namespace mirovak {

std::unique_ptr<Primitive> FibChannel::create(std::span<const PrimitivePoint> points,
                                              std::string_view color) {
    // When points are missing, three_anchors fills them with (20, 10) after the first and (0, 20)
    // from it.
    return std::make_unique<FibChannel>(factory_data(color, 1.0),
                                        three_anchors(points, {20, 10}, {0, {0, 20}}));
}

// Projects p3 onto the base line: j is how far along p1→p2 the foot lies. With p1 (0, 0), p2 (20,
// 10) and p3 (0, 20), c = 500, j = 0.4, the foot is (8, 4) and the offset is (−8, 16), which is
// perpendicular to (20, 10).
PrimitivePoint FibChannel::offset_to_third() const noexcept {
    const double db = bar2 - bar1;
    const double dp = price2 - price1;
    const double c = db * db + dp * dp;
    // When the base has no length there is no direction to project onto, so the offset is the
    // plain price difference.
    if (c == 0) return {0, price3 - price1};
    const double j = ((bar3 - bar1) * db + (price3 - price1) * dp) / c;
    return {bar3 - (bar1 + j * db), price3 - (price1 + j * dp)};
}

// Each level r moves both base endpoints by r × the offset in chart units and then maps them to
// pixels. Level 0 is the base line, level 1 passes through p3 and other ratios lie between or
// beyond them.
void FibChannel::render(RenderContext& context, bool) const {
    const PixelSnapper crisp(context.dpr());
    // Twice the chart width carries the extended lines past both edges from any endpoint on
    // screen.
    const double reach = 2 * context.chart_width();
    const PrimitivePoint offset = offset_to_third();
    begin_stroke(context, data_);
    for (const double r : levels) {
        const double sx = context.bar_to_x(bar1 + r * offset.bar);
        const double sy = context.price_to_y(price1 + r * offset.price);
        const double ex = context.bar_to_x(bar2 + r * offset.bar);
        const double ey = context.price_to_y(price2 + r * offset.price);
        context.begin_path();
        if (extend) {
            // When unit_direction yields no direction, because the level's endpoints fall on the
            // same pixel, that level draws nothing.
            if (const auto unit = unit_direction(ex - sx, ey - sy)) {
                context.move_to(crisp(sx - unit->x * reach), crisp(sy - unit->y * reach));
                context.line_to(crisp(ex + unit->x * reach), crisp(ey + unit->y * reach));
            }
        } else {
            context.move_to(crisp(sx), crisp(sy));
            context.line_to(crisp(ex), crisp(ey));
        }
        context.stroke();
    }
    end_stroke(context);
}

// The label sits in the middle of the three screen points by default, or 10 px inside their
// extreme x or y for start and end alignment, with half a font more vertically so that the text
// stays inside.
std::optional<TextAnchor> FibChannel::text_anchor(const RenderContext& context) const {
    const PrimitiveText* text = label_text(data_);
    if (text == nullptr) return std::nullopt;
    const double xs[] = {context.bar_to_x(bar1), context.bar_to_x(bar2), context.bar_to_x(bar3)};
    const double ys[] = {context.price_to_y(price1), context.price_to_y(price2),
                         context.price_to_y(price3)};
    const double half_font = text->font_size / 2;

    double x = (xs[0] + xs[1] + xs[2]) / 3;
    if (text->h_align == TextAlign::Start) x = std::min({xs[0], xs[1], xs[2]}) + 10;
    if (text->h_align == TextAlign::End) x = std::max({xs[0], xs[1], xs[2]}) - 10;
    double y = (ys[0] + ys[1] + ys[2]) / 3;
    if (text->v_align == TextAlign::Start) y = std::min({ys[0], ys[1], ys[2]}) + 10 + half_font;
    if (text->v_align == TextAlign::End) y = std::max({ys[0], ys[1], ys[2]}) - 10 - half_font;
    return TextAnchor::make(data_.color.stroke, x, y);
}

void FibChannel::visit_fields(FieldVisitor& out) {
    visit_points(out);
    // The three points are visited first, then levels, show_prices and extend.
    out.field("levels", levels).field("show_prices", show_prices).field("extend", extend);
}

}  // namespace mirovak
