/*
 * Builds and draws a sine wave between two anchor points. create fills in missing points. render
 * samples the curve at evenly spaced fractions of the horizontal span and joins the samples into
 * one stroked path. text_anchor boxes the span with amplitude pixels above and below the axis.
 */
#include "mirovak/primitives/cycles/sine_wave.hpp"

#include <cmath>
#include <numbers>

#include "mirovak/primitives/stroke.hpp"

namespace mirovak {

std::unique_ptr<Primitive> SineWave::create(std::span<const PrimitivePoint> points,
                                            std::string_view color) {
    const PrimitivePoint first = points.empty() ? PrimitivePoint{0.0, 100.0} : points[0];
    const PrimitivePoint second =
        points.size() > 1 ? points[1] : PrimitivePoint{first.bar + 40.0, first.price};
    return std::make_unique<SineWave>(factory_data(color, 2.0), std::pair{first, second});
}

void SineWave::render(RenderContext& context, bool) const {
    constexpr int samples = 100;
    const PixelSnapper crisp(context.dpr());
    const double x1 = context.bar_to_x(bar1);
    const double x2 = context.bar_to_x(bar2);
    // The axis is the screen height midway between the two anchors, so it stays horizontal even
    // when their prices differ.
    const double middle = (context.price_to_y(price1) + context.price_to_y(price2)) / 2;

    begin_stroke(context, data_);
    context.begin_path();
    // Samples 0 to 100 inclusive give 101 points, so the path starts exactly at x1 and ends
    // exactly at x2.
    for (int sample = 0; sample <= samples; ++sample) {
        const double t = static_cast<double>(sample) / samples;
        const double x = crisp(x1 + (x2 - x1) * t);
        // Screen y grows downwards, so a positive amplitude first bends down.
        const double y = crisp(middle + std::sin(t * 2.0 * std::numbers::pi * cycles) * amplitude);
        if (sample == 0) {
            context.move_to(x, y);
        } else {
            context.line_to(x, y);
        }
    }
    context.stroke();
}

std::optional<TextAnchor> SineWave::text_anchor(const RenderContext& context) const {
    if (label_text(data_) == nullptr) return std::nullopt;
    const double x1 = context.bar_to_x(bar1);
    const double x2 = context.bar_to_x(bar2);
    const double middle = (context.price_to_y(price1) + context.price_to_y(price2)) / 2;
    // The box covers exactly one amplitude on each side of the axis, the wave's full vertical
    // reach.
    return box_text_anchor(data_, {std::fmin(x1, x2), std::fmax(x1, x2), middle - amplitude,
                                   middle + amplitude});
}

void SineWave::visit_fields(FieldVisitor& out) {
    visit_points(out);
    out.field("amplitude", amplitude).field("cycles", cycles);
}

}  // namespace mirovak
