#include "mirovak/primitives/lines/trend_angle.hpp"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>

#include "mirovak/primitives/stroke.hpp"
#include "mirovak/render/number_format.hpp"

namespace mirovak {

std::unique_ptr<Primitive> TrendAngle::create(std::span<const PrimitivePoint> points,
                                              std::string_view color) {
    return std::make_unique<TrendAngle>(factory_data(color, 2.0), two_points_or_repeat(points));
}

void TrendAngle::render(RenderContext& context, bool) const {
    const PixelSnapper crisp(context.dpr());
    const double x1 = context.bar_to_x(bar1);
    const double y1 = context.price_to_y(price1);
    const double x2 = context.bar_to_x(bar2);
    const double y2 = context.price_to_y(price2);
    stroke_styled_segment(context, data_, crisp, x1, y1, x2, y2);

    // The angle against the horizontal on p2's side, positive when p2 lies
    // higher, within -π/2 .. π/2; `side` is +1 when p2 lies right of p1 and
    // -1 when it lies left.
    const double dx = x2 - x1;
    const double up = y1 - y2;
    const double side = dx < 0 ? -1.0 : 1.0;
    double angle = up >= 0 ? std::numbers::pi / 2 : -std::numbers::pi / 2;
    if (std::abs(dx) > 0.001) angle = std::atan(up / std::abs(dx));
    const double degrees = angle * 57.29577951308232;
    const double radius = std::clamp(0.3 * std::sqrt(dx * dx + up * up), 20.0, 60.0);

    if (show_arc) {
        static constexpr double reference_dash[] = {4.0, 4.0};
        context.set_line_dash(reference_dash);
        stroke_line(context, x1, y1, x1 + side * 1.5 * radius, y1);
        end_stroke(context);
        // Screen angles grow clockwise: the reference points at 0 (right) or
        // π (left), the segment at the reference turned against the rise.
        const double reference = side > 0 ? 0.0 : std::numbers::pi;
        const double segment = reference - side * angle;
        context.begin_path();
        context.arc(x1, y1, radius, std::min(reference, segment), std::max(reference, segment));
        context.stroke();
    }

    if (show_label) {
        std::string text;
        append_fixed1(text, degrees);
        text += "\xC2\xB0";  // degree sign
        context.set_font("12px sans-serif");
        context.set_fill_color(data_.color.stroke);
        context.set_text_align(CanvasTextAlign::Center);
        context.set_text_baseline(CanvasTextBaseline::Middle);
        // Past the arc's end on the reference side, across the reference line
        // from the arc, so no angle puts it on the arc or the segment.
        const double half_width = context.measure_text(text) / 2;
        const double below = angle >= 0 ? 1.0 : -1.0;
        context.fill_text(text, x1 + side * (radius + 4 + half_width), y1 + below * 12);
    }
}

std::optional<TextAnchor> TrendAngle::text_anchor(const RenderContext& context) const {
    return segment_anchor(context);
}

void TrendAngle::visit_fields(FieldVisitor& out) {
    visit_points(out);
    out.field("show_arc", show_arc).field("show_label", show_label);
}

}  // namespace mirovak
