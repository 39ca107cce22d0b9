/*
 * Turns prices and bars into label text with two-decimal or shortest number formatting, and sets
 * the shared pen and font for the measurement tools; each label comes back empty when its number
 * is not finite, which the callers use to skip drawing.
 */
#include "mirovak/primitives/measurement/measure_labels.hpp"

#include <cmath>

#include "mirovak/render/number_format.hpp"

namespace mirovak {

namespace {

double percentage(double price1, double price2) {
    // A zero base has no meaningful percentage; 0 rather than infinity.
    if (price1 == 0.0) return 0.0;
    // Relative to price1: 100 to 110 gives |10 / 100| × 100 = 10.
    return std::abs((price2 - price1) / price1) * 100.0;
}

}  // namespace

std::string price_difference_label(double price1, double price2) {
    const double difference = std::abs(price2 - price1);
    if (!std::isfinite(difference)) return {};
    std::string text;
    append_fixed2(text, difference);
    return text;
}

std::string percentage_label(double price1, double price2) {
    const double change = percentage(price1, price2);
    if (!std::isfinite(change)) return {};
    std::string text;
    append_fixed2(text, change);
    text += '%';
    return text;
}

std::string price_difference_with_percentage_label(double price1, double price2) {
    const double change = percentage(price1, price2);
    std::string text = price_difference_label(price1, price2);
    // Either part being unusable empties the whole label rather than showing half of it; 100 to
    // 110 gives "10.00 (10.00%)".
    if (text.empty() || !std::isfinite(change)) return {};
    text += " (";
    append_fixed2(text, change);
    text += "%)";
    return text;
}

std::string bar_count_label(double bar1, double bar2, bool with_unit) {
    const double count = std::abs(bar2 - bar1);
    if (!std::isfinite(count)) return {};
    std::string text;
    // nearbyint rounds ties to even in the default rounding mode.
    append_shortest(text, std::nearbyint(count));
    if (with_unit) text += " bars";
    return text;
}

std::string band_color(std::string_view stroke) {
    std::string color(stroke);
    // Only appends; the stroke text is used as given, with no check of its form.
    color += "40";
    return color;
}

void begin_measure_edges(RenderContext& context, const PrimitiveData& data) {
    context.set_stroke_color(data.color.stroke);
    context.set_line_style(PrimitiveLineStyle::solid);
    context.set_stroke_width(data.width);
}

void begin_measure_labels(RenderContext& context, const PrimitiveData& data) {
    context.set_fill_color(data.color.stroke);
    context.set_font("12px sans-serif");
}

}  // namespace mirovak
