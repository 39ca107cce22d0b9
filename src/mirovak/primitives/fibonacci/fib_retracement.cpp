/*
 * Draws the Fibonacci retracement in three passes over its level configs. First come the filled
 * bands between neighbouring visible levels in ratio order, then the visible level lines in list
 * order, then a dashed p1–p2 diagonal. Every horizontal spans the bars of the two points unless
 * extended to a chart edge. The anonymous helpers walk the visible levels in ratio order without
 * sorting or copying the list. text_anchor places the label relative to the two points according
 * to its alignment.
 */
#include "mirovak/primitives/fibonacci/fib_retracement.hpp"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>

#include "mirovak/primitives/level_stroke.hpp"
#include "mirovak/primitives/point_completion.hpp"
#include "mirovak/primitives/stroke.hpp"
#include "mirovak/primitives/text_anchors.hpp"

namespace mirovak {

namespace {

// Dash and gap lengths for the diagonal.
constexpr std::array<double, 2> diagonal_dash{4.0, 4.0};
// Sentinel index meaning "no level"; it is the largest size_t.
constexpr std::size_t none = static_cast<std::size_t>(-1);

// Visible levels ordered by ratio, equal ratios in list order (a stable sort
// walked without a copy): (ratio, index) compared lexicographically, NaN
// ratios after all numbers.
bool ratio_order_before(const std::vector<FibLevelConfig>& levels, std::size_t a, std::size_t b) {
    const double ra = levels[a].level;
    const double rb = levels[b].level;
    // NaN compares false with everything, so it is handled first. A NaN ratio sorts after any
    // number, and two NaNs keep list order: ratios {NaN, 0.5} put index 1 before index 0.
    if (std::isnan(ra) || std::isnan(rb)) {
        if (std::isnan(ra) != std::isnan(rb)) return std::isnan(rb);
        return a < b;
    }
    // Equal ratios fall back to index order, which makes the order strict and total, so each
    // visible level has exactly one successor.
    return ra < rb || (ra == rb && a < b);
}

// The visible level right after `current` in ratio order (the first one for
// `none`), or `none`.
std::size_t next_in_ratio_order(const std::vector<FibLevelConfig>& levels, std::size_t current) {
    // One linear scan per call keeps the smallest visible level strictly after current, so walking
    // all levels takes quadratic time in the list size.
    std::size_t next = none;
    for (std::size_t i = 0; i < levels.size(); ++i) {
        if (!levels[i].visible || i == current) continue;
        // With current as none this check is skipped, so every visible level qualifies and the
        // first in ratio order wins.
        if (current != none && !ratio_order_before(levels, current, i)) continue;
        if (next == none || ratio_order_before(levels, i, next)) next = i;
    }
    return next;
}

}  // namespace

std::unique_ptr<Primitive> FibRetracement::create(std::span<const PrimitivePoint> points,
                                                  std::string_view color) {
    return std::make_unique<FibRetracement>(factory_data(color, 1.0), two_anchors(points, {10, 0}));
}

void FibRetracement::render(RenderContext& context, bool) const {
    const PixelSnapper crisp(context.dpr());
    const double xa = context.bar_to_x(bar1);
    const double xb = context.bar_to_x(bar2);
    const double width = context.chart_width();
    // Without extension, the lines span only between the two points' x positions, whichever point
    // is on the left.
    const double left = extend_left ? 0.0 : std::min(xa, xb);
    const double right = extend_right ? width : std::max(xa, xb);

    // Each step pairs a visible level with its successor, and the last visible level ends the
    // loop. So n visible levels give at most n−1 bands: visible ratios 0, 0.5, 1 give bands 0–0.5
    // and 0.5–1, coloured by 0 and 0.5.
    for (std::size_t lower = next_in_ratio_order(level_list, none); lower != none;) {
        const std::size_t upper = next_in_ratio_order(level_list, lower);
        if (upper == none) break;
        const FibLevelConfig& level = level_list[lower];
        if (level.fill_enabled) {
            // The fill colour falls back from the level's fill colour to its line colour, then to
            // the tool's stroke colour.
            const std::string& color = level.fill_color ? *level.fill_color
                                       : level.color    ? *level.color
                                                        : data_.color.stroke;
            const double y_lower = context.price_to_y(price_at(level.level));
            const double y_upper = context.price_to_y(price_at(level_list[upper].level));
            context.set_fill_color_alpha(color, level.fill_opacity);
            context.begin_path();
            context.move_to(left, y_lower);
            context.line_to(right, y_lower);
            context.line_to(right, y_upper);
            context.line_to(left, y_upper);
            context.close_path();
            context.fill();
            // Alpha is reset after each band, so the next band or line starts from the default
            // alpha.
            context.reset_alpha();
        }
        lower = upper;
    }

    // The lines come after all the bands, so they are drawn over the fills.
    for (const FibLevelConfig& level : level_list) {
        if (!level.visible) continue;
        // Each visible level sets up its own stroke; a single end_stroke follows the loop.
        begin_level_stroke(context, data_, level, {});
        const double y = context.price_to_y(price_at(level.level));
        stroke_segment(context, crisp, left, y, right, y);
    }
    end_stroke(context);

    context.set_line_dash(diagonal_dash);
    stroke_segment(context, crisp, xa, context.price_to_y(price1), xb, context.price_to_y(price2));
    // Closes the diagonal's stroke; the dash set just above is not reset here.
    end_stroke(context);
}

std::optional<TextAnchor> FibRetracement::text_anchor(const RenderContext& context) const {
    const PrimitiveText* text = label_text(data_);
    // Without label text there is no anchor.
    if (text == nullptr) return std::nullopt;
    const double xa = context.bar_to_x(bar1);
    const double ya = context.price_to_y(price1);
    const double xb = context.bar_to_x(bar2);
    const double yb = context.price_to_y(price2);

    // The default is the midpoint, and Start and End move it to the left or right point. With xa
    // 100 and xb 300 this gives 200, 100 or 300.
    double x = (xa + xb) / 2;
    if (text->h_align == TextAlign::Start) x = std::min(xa, xb);
    if (text->h_align == TextAlign::End) x = std::max(xa, xb);
    double y = (ya + yb) / 2;
    // Start sits 8 px above the higher point; End sits 8 px plus one font size below the lower
    // point. With ya 50, yb 150 and font size 12, Start gives y 42 and End gives 170.
    if (text->v_align == TextAlign::Start) y = std::min(ya, yb) - 8;
    if (text->v_align == TextAlign::End) y = std::max(ya, yb) + 8 + text->font_size;
    return TextAnchor::make(data_.color.stroke, x, y);
}

void FibRetracement::visit_fields(FieldVisitor& out) {
    visit_points(out);
    out.field("level_configs", level_list)
        .field("show_prices", show_prices)
        .field("show_percentages", show_percentages)
        .field("extend_left", extend_left)
        .field("extend_right", extend_right)
        .field("show_fill", show_fill)
        .field("fill_opacity", fill_opacity);
}

}  // namespace mirovak
