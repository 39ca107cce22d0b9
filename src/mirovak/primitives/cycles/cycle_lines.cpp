/*
 * Builds and draws cycle lines. create fills bar1 and bar2 from the given points. render turns
 * their distance into a pixel spacing and strokes full-height verticals at multiples of it.
 * text_anchor boxes the span between the two anchor bars over the whole canvas height.
 */
#include "mirovak/primitives/cycles/cycle_lines.hpp"

#include <cmath>

#include "mirovak/primitives/stroke.hpp"
#include "mirovak/primitives/text_anchors.hpp"

namespace mirovak {

std::unique_ptr<Primitive> CycleLines::create(std::span<const PrimitivePoint> points,
                                              std::string_view color) {
    auto tool = std::make_unique<CycleLines>(factory_data(color, 1.0));
    tool->bar1 = points.empty() ? 0.0 : points[0].bar;
    // Without a second point the period is 20 bars, so a single point at bar 5 gives bar2 = 25.
    tool->bar2 = points.size() > 1 ? points[1].bar : tool->bar1 + 20.0;
    return tool;
}

void CycleLines::render(RenderContext& context, bool) const {
    const PixelSnapper crisp(context.dpr());
    const double x1 = context.bar_to_x(bar1);
    const double x2 = context.bar_to_x(bar2);
    const double spacing = std::abs(x2 - x1);
    // Below 0.1 px (or not a number) the lines would pile up endlessly.
    if (!(spacing >= 0.1)) return;

    begin_stroke(context, data_);
    const double height = context.canvas_height();
    const int period = count;
    // Counting starts from the leftmost anchor, so swapping bar1 and bar2 draws the same lines.
    double start = std::fmin(x1, x2);
    int lines = period;
    if (extend_left) start -= period * spacing;
    // With count 10 and both extensions, start moves 10 spacings left and 30 lines are drawn. With
    // only extend_right, 20 lines run rightward from the left anchor.
    if (extend_left && extend_right) lines = 3 * period;
    if (!extend_left && extend_right) lines = 2 * period;
    for (int k = 0; k < lines; ++k) {
        stroke_segment(context, crisp, start + k * spacing, 0.0, start + k * spacing, height);
    }
}

std::optional<TextAnchor> CycleLines::text_anchor(const RenderContext& context) const {
    // With no label text there is nothing to place, so no anchor is returned.
    if (label_text(data_) == nullptr) return std::nullopt;
    const double x1 = context.bar_to_x(bar1);
    const double x2 = context.bar_to_x(bar2);
    return box_text_anchor(data_, {std::fmin(x1, x2), std::fmax(x1, x2), 0.0,
                                   context.canvas_height()});
}

void CycleLines::visit_fields(FieldVisitor& out) {
    out.anchor("bar1", bar1)
        .anchor("bar2", bar2)
        .field("count", count)
        .field("extend_left", extend_left)
        .field("extend_right", extend_right);
}

}  // namespace mirovak
