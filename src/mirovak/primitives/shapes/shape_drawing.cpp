/*
 * Supplies the fill and stroke drawing that the shape tools share, plus the colour handling for
 * fills. translucent_fill_color normalises a stroke colour to six hex digits and appends an alpha
 * byte. draw_polygon and draw_ellipse fill first and then stroke between begin_stroke and
 * end_stroke, so the dash is reset after each shape.
 */
#include "mirovak/primitives/shapes/shape_drawing.hpp"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "mirovak/primitives/stroke.hpp"
#include "mirovak/render/color.hpp"
#include "mirovak/util/saturating_cast.hpp"

namespace mirovak {
namespace {

bool is_hex_colour_with_six_digits(std::string_view text) noexcept {
    // Seven characters is "#rrggbb" and nine is "#rrggbbaa". Shorter hex forms fail here and go to
    // the CSS parser instead.
    if (text.size() != 7 && text.size() != 9) return false;
    if (text[0] != '#') return false;
    return std::all_of(text.begin() + 1, text.end(), [](char c) {
        return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F');
    });
}

void append_hex_byte(std::string& out, unsigned value) {
    static constexpr char digits[] = "0123456789abcdef";
    out.push_back(digits[(value >> 4) & 0xF]);
    out.push_back(digits[value & 0xF]);
}

}  // namespace

std::string translucent_fill_color(std::string_view stroke, double opacity) {
    // Opacity 0.5 gives 127.5, truncated to 127 and written "7f". Values above 1 or below 0 clamp
    // to "ff" or "00".
    const double scaled = std::isnan(opacity) ? 0.0 : std::clamp(opacity * 255.0, 0.0, 255.0);
    const unsigned alpha = saturating_cast<unsigned>(scaled);
    std::string out;
    if (is_hex_colour_with_six_digits(stroke)) {
        // Any existing alpha pair is dropped so the new alpha replaces it.
        out.assign(stroke.substr(0, 7));
    } else if (const auto color = Color::from_css(stroke)) {
        out.push_back('#');
        append_hex_byte(out, color->r);
        append_hex_byte(out, color->g);
        append_hex_byte(out, color->b);
    } else {
        // Text that does not parse is returned without any alpha appended.
        return std::string(stroke);
    }
    append_hex_byte(out, alpha);
    return out;
}

void draw_polygon(RenderContext& context, const PrimitiveData& data,
                  std::span<const ScreenPoint> vertices, bool closed,
                  const std::string* fill_color) {
    const PixelSnapper crisp(context.dpr());
    // The fill uses its own path over the unsnapped vertices, while the outline below is drawn
    // with snapped ones.
    if (fill_color != nullptr) {
        context.set_fill_color(*fill_color);
        fill_vertices(context, vertices);
    }
    begin_stroke(context, data);
    stroke_vertices(context, vertices, crisp, closed);
    end_stroke(context);
}

ScreenEllipse map_ellipse(const RenderContext& context, PrimitivePoint center, double radius_bars,
                          double radius_price) {
    const double center_x = context.bar_to_x(center.bar);
    const double center_y = context.price_to_y(center.price);
    // abs keeps each radius non-negative whatever direction the axes run or whatever sign the
    // radius has.
    return {center_x, center_y, std::abs(context.bar_to_x(center.bar + radius_bars) - center_x),
            std::abs(context.price_to_y(center.price + radius_price) - center_y)};
}

void draw_ellipse(RenderContext& context, const PrimitiveData& data, const ScreenEllipse& shape,
                  const std::string* fill_color) {
    constexpr double full_turn = 2 * std::numbers::pi;
    if (fill_color != nullptr) {
        context.set_fill_color(*fill_color);
        context.begin_path();
        context.ellipse(shape.center_x, shape.center_y, shape.radius_x, shape.radius_y, 0.0, 0.0,
                        full_turn);
        context.fill();
    }
    begin_stroke(context, data);
    // begin_path again starts the stroke from an empty path instead of adding a second ellipse to
    // the filled one.
    context.begin_path();
    context.ellipse(shape.center_x, shape.center_y, shape.radius_x, shape.radius_y, 0.0, 0.0,
                    full_turn);
    context.stroke();
    end_stroke(context);
}

}  // namespace mirovak
