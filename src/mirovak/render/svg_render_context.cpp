/*
 * Turns canvas-style drawing calls into SvgBackend operations. A current state holds stroke and
 * fill colours, stroke width, dash, font size, alignment, baseline and global alpha, and shapes
 * each call; restore brings back the last saved state. Path calls such as rect, arc and ellipse
 * only add commands to a PathBuilder. stroke or fill then hands those commands to the backend and
 * starts an empty path. Arcs and ellipses are built from cubic Bézier segments of at most a
 * quarter turn each.
 */
#include "mirovak/render/svg_render_context.hpp"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>
#include <numbers>

#include "mirovak/util/saturating_cast.hpp"

namespace mirovak {
namespace {

constexpr double two_pi = 2 * std::numbers::pi;
constexpr double quarter_turn = std::numbers::pi / 2;
// Control-point distance of a quarter ellipse drawn as one cubic segment.
constexpr double kappa = 0.5522847498;

}  // namespace

SvgRenderContext::SvgRenderContext(SvgBackend& backend, const BarMapping& bars, const ValueMapping& prices,
                                   double plot_width, double canvas_height, double dpr)
    : backend_(backend),
      bars_(bars),
      prices_(prices),
      plot_width_(plot_width),
      canvas_height_(canvas_height),
      dpr_(std::isfinite(dpr) && dpr > 0.0 ? dpr : 1.0) {}

double SvgRenderContext::bar_to_x(double bar) const {
    // NaN and minus infinity map to bar 0, and plus infinity to the largest 64-bit count as a
    // double, so the mapping always gets a number it can place.
    if (std::isnan(bar) || bar == -std::numeric_limits<double>::infinity()) return bars_.x(0.0);
    if (bar == std::numeric_limits<double>::infinity()) {
        return bars_.x(static_cast<double>(std::numeric_limits<std::uint64_t>::max()));
    }
    return bars_.x(bar);
}

void SvgRenderContext::set_stroke_color(std::string_view color) {
    state_.stroke_color = Color::from_css_or(color, Color::white());
}

void SvgRenderContext::set_fill_color(std::string_view color) {
    state_.fill_color = Color::from_css_or(color, Color{0, 0, 0, 0});
}

Color SvgRenderContext::effective(Color color) const noexcept {
    // Global alpha scales the colour's own alpha and saturates into a byte: 0.5 × 200 gives 100.
    color.a = saturating_cast<std::uint8_t>(state_.global_alpha * color.a);
    return color;
}

LineStyle SvgRenderContext::stroke_style() const {
    LineStyle style = LineStyle::solid(effective(state_.stroke_color), state_.stroke_width);
    // An empty dash list keeps the style solid.
    if (!state_.dash.empty()) style.dash = state_.dash;
    return style;
}

TextStyle SvgRenderContext::text_style() const {
    TextStyle style;
    style.font_size = state_.font_size;
    style.color = effective(state_.fill_color);
    // The weight is always normal, and the font family is left at the TextStyle default.
    style.weight = FontWeight::Normal;
    style.align = state_.align;
    style.baseline = state_.baseline;
    return style;
}

void SvgRenderContext::stroke() {
    if (!path_.commands().empty()) backend_.stroke_path(path_.commands(), stroke_style());
    // The path is cleared even when empty, so each stroke or fill starts a new path.
    path_ = PathBuilder();
}

void SvgRenderContext::fill() {
    if (!path_.commands().empty()) backend_.fill_path(path_.commands(), SolidFill{effective(state_.fill_color)});
    path_ = PathBuilder();
}

void SvgRenderContext::stroke_rect(double x, double y, double width, double height) {
    backend_.stroke_rect(x, y, width, height, stroke_style());
}

void SvgRenderContext::fill_rect(double x, double y, double width, double height) {
    backend_.fill_rect(x, y, width, height, effective(state_.fill_color));
}

// Adds a closed four-corner subpath and draws nothing until stroke or fill.
void SvgRenderContext::rect(double x, double y, double width, double height) {
    path_.move_to(x, y);
    path_.line_to(x + width, y);
    path_.line_to(x + width, y + height);
    path_.line_to(x, y + height);
    path_.close();
}

void SvgRenderContext::ellipse(double center_x, double center_y, double radius_x, double radius_y,
                               double rotation, double start_angle, double end_angle) {
    const double sweep = end_angle - start_angle;
    // Sweeps under a full turn, and NaN sweeps, go through append_arc. A full turn or more becomes
    // one closed ellipse of four quarter curves that ignores the start angle.
    if (!(sweep >= two_pi)) {
        append_arc(center_x, center_y, radius_x, radius_y, rotation, start_angle, sweep);
        return;
    }
    // A point at offset (dx, dy) from the centre, turned by the rotation.
    const double cos_r = std::cos(rotation);
    const double sin_r = std::sin(rotation);
    const auto at = [&](double dx, double dy) -> Point {
        if (rotation == 0.0) return {center_x + dx, center_y + dy};
        return {center_x + dx * cos_r - dy * sin_r, center_y + dx * sin_r + dy * cos_r};
    };
    const auto cubic = [&](Point c1, Point c2, Point end) {
        path_.cubic_to(c1.first, c1.second, c2.first, c2.second, end.first, end.second);
    };
    const double rx = radius_x;
    const double ry = radius_y;
    const Point start = at(-rx, 0);
    path_.move_to(start.first, start.second);
    // The quarters run left, top, right, bottom; with y growing downward this is clockwise on
    // screen, like append_arc.
    cubic(at(-rx, -kappa * ry), at(-kappa * rx, -ry), at(0, -ry));
    cubic(at(kappa * rx, -ry), at(rx, -kappa * ry), at(rx, 0));
    cubic(at(rx, kappa * ry), at(kappa * rx, ry), at(0, ry));
    cubic(at(-kappa * rx, ry), at(-rx, kappa * ry), at(-rx, 0));
    path_.close();
}

void SvgRenderContext::arc(double center_x, double center_y, double radius, double start_angle, double end_angle) {
    append_arc(center_x, center_y, radius, radius, 0.0, start_angle, end_angle - start_angle);
}

void SvgRenderContext::append_arc(double center_x, double center_y, double radius_x, double radius_y,
                                  double rotation, double start_angle, double sweep) {
    // Sweeps run clockwise on screen; a negative one is taken modulo a full turn.
    if (sweep < 0.0) {
        // A negative sweep of −π/2, for example, becomes 3π/2.
        sweep = std::fmod(sweep, two_pi);
        if (sweep < 0.0) sweep += two_pi;
    }
    // A sweep beyond a full turn is drawn as one full turn.
    sweep = std::min(sweep, two_pi);
    const double cos_r = std::cos(rotation);
    const double sin_r = std::sin(rotation);
    // The point at parameter angle a, scaled by the radii and turned.
    const auto at = [&](double unit_x, double unit_y) -> Point {
        const double dx = radius_x * unit_x;
        const double dy = radius_y * unit_y;
        return {center_x + dx * cos_r - dy * sin_r, center_y + dx * sin_r + dy * cos_r};
    };
    const Point start = at(std::cos(start_angle), std::sin(start_angle));
    path_.move_to(start.first, start.second);

    // A sweep of π gives ceil(2 − 1e-12) = 2 segments; the tiny offset keeps rounding on an exact
    // multiple of a quarter turn from adding a segment. A zero sweep gives 0 segments and leaves
    // only the move.
    const int segments = saturating_cast<int>(std::ceil(sweep / quarter_turn - 1e-12));
    if (segments <= 0) return;
    const double step = sweep / segments;
    // For a quarter-turn step this gives 4/3 × tan(π/8) ≈ 0.5523, the same as kappa.
    const double handle = 4.0 / 3.0 * std::tan(step / 4);
    double angle = start_angle;
    for (int i = 0; i < segments; ++i) {
        // The last segment ends exactly at start + sweep, so the error of repeated steps does not
        // build up.
        const double next = i + 1 == segments ? start_angle + sweep : angle + step;
        const double cos_a = std::cos(angle), sin_a = std::sin(angle);
        const double cos_b = std::cos(next), sin_b = std::sin(next);
        // The control points lie along the tangent, (−sin, cos) scaled by `handle`, forward from a
        // and back from b.
        const Point c1 = at(cos_a - handle * sin_a, sin_a + handle * cos_a);
        const Point c2 = at(cos_b + handle * sin_b, sin_b - handle * cos_b);
        const Point end = at(cos_b, sin_b);
        path_.cubic_to(c1.first, c1.second, c2.first, c2.second, end.first, end.second);
        angle = next;
    }
}

void SvgRenderContext::set_font(std::string_view font) {
    // Only the number just before the first "px" is read: "bold 14px sans-serif" gives 14. The
    // family and weight are not kept.
    const std::size_t px = font.find("px");
    if (px == std::string_view::npos) return;
    const std::string_view before = font.substr(0, px);
    const std::size_t blank = before.rfind(' ');
    const std::string_view word = blank == std::string_view::npos ? before : before.substr(blank + 1);
    double size = 0.0;
    const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), size);
    // The whole word must parse: "14.5" sets 14.5, but "14a", a missing size or a negative one
    // leaves the size as it was.
    if (error != std::errc{} || end != word.data() + word.size()) return;
    if (std::isfinite(size) && size >= 0.0) state_.font_size = size;
}

void SvgRenderContext::set_text_align(CanvasTextAlign align) {
    switch (align) {
        case CanvasTextAlign::Center: state_.align = TextAlign::Center; return;
        case CanvasTextAlign::End:
        case CanvasTextAlign::Right: state_.align = TextAlign::End; return;
        case CanvasTextAlign::Start:
        case CanvasTextAlign::Left: break;
    }
    // Start, Left and any value outside the enum give Start.
    state_.align = TextAlign::Start;
}

void SvgRenderContext::set_text_baseline(CanvasTextBaseline baseline) {
    switch (baseline) {
        case CanvasTextBaseline::Middle: state_.baseline = TextBaseline::Middle; return;
        case CanvasTextBaseline::Top:
        case CanvasTextBaseline::Hanging: state_.baseline = TextBaseline::Top; return;
        case CanvasTextBaseline::Ideographic:
        case CanvasTextBaseline::Bottom: state_.baseline = TextBaseline::Bottom; return;
        case CanvasTextBaseline::Alphabetic: break;
    }
    // Alphabetic, and any value outside the enum, give Alphabetic.
    state_.baseline = TextBaseline::Alphabetic;
}

void SvgRenderContext::fill_text(std::string_view text, double x, double y) {
    backend_.text(text, text_style(), x, y);
}

double SvgRenderContext::measure_text(std::string_view text) const {
    // An estimate of 0.6 × font size per byte: "100" at size 12 gives 21.6. A multi-byte UTF-8
    // character counts once for each of its bytes.
    return static_cast<double>(text.size()) * state_.font_size * 0.6;
}

void SvgRenderContext::fill_text_rotated(std::string_view text, double x, double y, double angle) {
    // An angle that is not a number cannot turn the text; it is drawn upright.
    if (!(std::abs(angle) >= 0.001) || !std::isfinite(angle)) {
        fill_text(text, x, y);
        return;
    }
    backend_.rotated_text(text, text_style(), x, y, angle * (180.0 / std::numbers::pi));
}

void SvgRenderContext::restore() {
    // A restore with nothing saved leaves the state unchanged.
    if (saved_.empty()) return;
    state_ = std::move(saved_.back());
    saved_.pop_back();
}

void SvgRenderContext::set_global_alpha(double alpha) {
    // Not a number counts as fully transparent.
    state_.global_alpha = alpha >= 0.0 ? std::min(alpha, 1.0) : 0.0;
}

}  // namespace mirovak
