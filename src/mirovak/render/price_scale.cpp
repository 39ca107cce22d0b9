/*
 * Chooses a round tick step for a price range, formats prices with a decimal count taken from that
 * step, and draws the scale. render_price_scale walks the ticks twice through for_each_tick. The
 * first walk measures the longest label, with max also measured, to pick one font size. The second
 * walk draws each tick mark and its label. Both walks reuse a single stack buffer for every label.
 */
#include "mirovak/render/price_scale.hpp"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <string_view>

#include "mirovak/render/chart_layout.hpp"

namespace mirovak {
namespace {

// Ticks stop at max, when adding the step no longer moves them, or after this many.
constexpr int max_ticks = 1000;

// Calls visit(v) for each tick of the scale, in increasing order.
template <typename Visit>
void for_each_tick(double min, double max, double step, Visit&& visit) {
    // The first tick is the smallest multiple of step at or above min: min 101.3 with step 5 gives
    // ceil(20.26) × 5 = 105. A NaN tick fails tick < max, so no tick is visited.
    double tick = std::ceil(min / step) * step;
    for (int count = 0; tick < max && count < max_ticks; ++count) {
        visit(tick);
        const double next = tick + step;
        if (!(next > tick)) break;
        tick = next;
    }
}

// The label length in characters picks the font: up to 9 characters gives 11, up to 11 gives 10,
// longer gives 9.
double label_font_size(std::size_t longest) {
    if (longest <= 9) return 11.0;
    if (longest <= 11) return 10.0;
    return 9.0;
}

}  // namespace

double nice_number(double x) {
    if (x <= 0) return 1.0;
    // base is the power of ten at or below x, so x = 9 gives base 1; an x that is itself a power
    // of ten is returned unchanged.
    const double base = std::pow(10.0, std::floor(std::log10(x)));
    if (x <= base) return base;
    // The cycle 2, 2.5, 2 walks base × 2, × 5, × 10, × 20, ...
    constexpr double factors[] = {2.0, 2.5, 2.0};
    double candidate = base;
    double previous = base;
    // The candidate grows until it first reaches x, and previous keeps the step before it. For x =
    // 9: 2, then 5, then 10 stops the loop, leaving previous at 5.
    for (int applied = 0; applied < 11;) {
        previous = candidate;
        candidate *= factors[applied % 3];
        ++applied;
        if (candidate >= x) break;
    }
    // Rounding down is chosen only when previous is within 20 % below x. For 9, 5 is below 7.2, so
    // the result is 10.
    return previous >= 0.8 * x ? previous : candidate;
}

int price_decimals(double step) {
    if (step >= 1) return 0;
    if (step >= 0.1) return 1;
    if (step >= 0.01) return 2;
    if (step >= 0.001) return 3;
    if (step >= 0.0001) return 4;
    if (step > 0) {
        // The tolerance keeps exact powers of ten at their own digit count.
        const double digits = std::ceil(-std::log10(step) - 1e-9);
        // For example, step 0.00003 gives 4.52, which rounds up to 5; step 1e-15 gives 15, which
        // is clamped to 12.
        return static_cast<int>(std::clamp(digits, 5.0, 12.0));
    }
    return 5;
}

char* write_price(char* out, double value, double step) noexcept {
    // Infinities and NaN go through write_shortest instead of fixed notation.
    if (!std::isfinite(value)) return write_shortest(out, value);
    char* end = std::to_chars(out, out + max_number_chars, value, std::chars_format::fixed, price_decimals(step)).ptr;
    // A label such as "-0.00" (from −0.004 with step 0.01) is shifted left one character to drop
    // the sign, giving "0.00".
    if (*out == '-' && std::string_view(out + 1, static_cast<std::size_t>(end - out - 1)).find_first_not_of("0.") ==
                           std::string_view::npos) {
        std::copy(out + 1, end, out);
        --end;
    }
    return end;
}

std::string format_price(double value, double step) {
    char buffer[max_number_chars];
    return std::string(buffer, write_price(buffer, value, step));
}

void render_price_scale(const ThemeColors& colors, RenderBackend& backend, double x, double top,
                        double height, double min, double max) {
    backend.fill_rect(x, top, price_scale_width, height, colors.background);
    const LineStyle border = LineStyle::solid(colors.border, 1.0);
    backend.line(x, top, x, top + height, border);

    const double range = max - min;
    // The target tick count is height / 30, held between 4 and 20. For height 300 and range 47,
    // the target is 10, so 4.7 goes to nice_number, which returns 5.
    const double target = std::min(std::max(height / 30.0, 4.0), 20.0);
    const double step = nice_number(range / target);

    char buffer[max_number_chars];
    std::size_t longest = 0;
    bool any = false;
    for_each_tick(min, max, step, [&](double tick) {
        any = true;
        longest = std::max(longest, static_cast<std::size_t>(write_price(buffer, tick, step) - buffer));
    });
    // With no tick inside the range, the background and border stay drawn but no label is drawn.
    // This case includes min equal to max, so range is never zero below.
    if (!any) return;
    // max is measured as well, although no tick is drawn at max.
    longest = std::max(longest, static_cast<std::size_t>(write_price(buffer, max, step) - buffer));

    TextStyle label;
    label.font_size = label_font_size(longest);
    label.color = colors.text;
    label.align = TextAlign::Start;
    label.baseline = TextBaseline::Middle;
    const double bottom = top + height;
    for_each_tick(min, max, step, [&](double tick) {
        // The mapping is linear, with min at the bottom edge and max at the top edge.
        const double y = bottom - (tick - min) / range * height;
        backend.line(x, y, x + 4.0, y, border);
        const std::string_view text(buffer, static_cast<std::size_t>(write_price(buffer, tick, step) - buffer));
        backend.text(text, label, x + 6.0, y);
    });
}

}  // namespace mirovak
