/*
 * Draws trade signals as filled shapes at the bar's x and the price's y, each with an optional
 * label. The colour is the kind's default unless the signal's CSS colour parses. Buy and Entry
 * draw a triangle with its apex at cy − h, Sell and Exit one with its apex at cy + h. TakeProfit,
 * StopLoss and Custom draw circles.
 */
#include "mirovak/render/signal_markers.hpp"

#include <array>

namespace mirovak {
namespace {

constexpr Color teal = Color::rgb(0x26, 0xa6, 0x9a);
constexpr Color red = Color::rgb(0xef, 0x53, 0x50);
constexpr Color purple = Color::rgb(0x9c, 0x27, 0xb0);

void fill_triangle(RenderBackend& backend, const std::array<Point, 3>& corners, Color color) {
    // The four commands live in a stack array that describes one closed triangle.
    const PathCommand commands[] = {
        PathCommand::move_to(corners[0].first, corners[0].second),
        PathCommand::line_to(corners[1].first, corners[1].second),
        PathCommand::line_to(corners[2].first, corners[2].second),
        PathCommand::close(),
    };
    backend.fill_path(commands, SolidFill{color});
}

}  // namespace

Color default_signal_color(SignalKind kind) noexcept {
    switch (kind) {
        case SignalKind::Buy:
        case SignalKind::TakeProfit:
        case SignalKind::Entry:
            return teal;
        case SignalKind::Sell:
        case SignalKind::StopLoss:
        case SignalKind::Exit:
            return red;
        case SignalKind::Custom:
            break;
    }
    // Custom, and any value outside the listed cases, gets purple.
    return purple;
}

void render_signal_markers(RenderBackend& backend, std::span<const SignalConfig> signals, const BarMapping& x,
                           const ValueMapping& y) {
    for (const SignalConfig& signal : signals) {
        const double cx = x.x(static_cast<double>(signal.bar_index));
        const double cy = y.y(signal.price);
        // The size scales a 12-unit base: size 1 gives s = 12 and h = 6. That makes each triangle
        // 12 wide and 12 tall, and each circle radius 6.
        const double s = signal.size * 12.0;
        const double h = s / 2;
        Color color = default_signal_color(signal.kind);
        if (signal.color) color = Color::from_css_or(*signal.color, color);

        switch (signal.kind) {
            case SignalKind::Buy:
            case SignalKind::Entry:
                fill_triangle(backend, {{{cx, cy - h}, {cx - h, cy + h}, {cx + h, cy + h}}}, color);
                break;
            case SignalKind::Sell:
            case SignalKind::Exit:
                fill_triangle(backend, {{{cx, cy + h}, {cx - h, cy - h}, {cx + h, cy - h}}}, color);
                break;
            case SignalKind::TakeProfit:
                // TakeProfit and StopLoss circles always use the fixed teal and red, ignoring
                // signal.color. Their labels still use the resolved colour.
                backend.fill_circle(teal, cx, cy, h);
                break;
            case SignalKind::StopLoss:
                backend.fill_circle(red, cx, cy, h);
                break;
            case SignalKind::Custom:
                backend.fill_circle(color, cx, cy, h);
                break;
        }

        if (signal.label) {
            TextStyle style;
            style.font_size = 10.0;
            style.color = color;
            style.align = TextAlign::Start;
            style.baseline = TextBaseline::Middle;
            // The label starts s to the right of the centre and is vertically centred on cy; size
            // 1 puts it 12 units right.
            backend.text(*signal.label, style, cx + s, cy);
        }
    }
}

}  // namespace mirovak
