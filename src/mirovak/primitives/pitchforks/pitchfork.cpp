/*
 * Holds the geometry and drawing shared by all pitchfork variants. pitchfork_anchors completes the
 * three anchor points, and pitchfork_pivot picks each form's start point. render_pitchfork and
 * pitchfork_label_anchor both work from that pivot and from the midpoint of the second and third
 * points, mapped to pixels through the render context. The form record decides the pivot and
 * whether the parallel lines are built in pixels or in data units.
 */
#include "mirovak/primitives/pitchforks/pitchfork.hpp"

#include <cmath>

#include "mirovak/primitives/level_stroke.hpp"
#include "mirovak/primitives/pivot_label_anchor.hpp"
#include "mirovak/primitives/point_completion.hpp"
#include "mirovak/primitives/stroke.hpp"

namespace mirovak {

namespace {

// The midpoint of the reaction points p2 and p3.
PrimitivePoint median_target(const std::array<PrimitivePoint, 3>& points) noexcept {
    // Example: p2 (10, 110) and p3 (10, 90) give m (10, 100).
    return {(points[1].bar + points[2].bar) / 2, (points[1].price + points[2].price) / 2};
}

struct PixelPoint {
    double x;
    double y;
};

PixelPoint mapped(const RenderContext& context, PrimitivePoint point) {
    return {context.bar_to_x(point.bar), context.price_to_y(point.price)};
}

}  // namespace

std::array<PrimitivePoint, 3> pitchfork_anchors(std::span<const PrimitivePoint> points) noexcept {
    // A missing second point is the first plus (10, 10); a missing third is the first (index 0)
    // plus (10, −10).
    return three_anchors(points, {10, 10}, {0, {10, -10}});
}

PrimitivePoint pitchfork_pivot(const std::array<PrimitivePoint, 3>& points,
                               PitchforkPivot pivot) noexcept {
    const PrimitivePoint m = median_target(points);
    const PrimitivePoint p1 = points[0];
    switch (pivot) {
        case PitchforkPivot::FirstPoint: return p1;
        // Example: p1 (0, 100) and m (10, 100) give the pivot (5, 100).
        case PitchforkPivot::MidwayToMedian: return {(p1.bar + m.bar) / 2, (p1.price + m.price) / 2};
        case PitchforkPivot::MidwayInPriceOnly: return {p1.bar, (p1.price + m.price) / 2};
    }
    // Reached only for a value outside the enumerators, and falls back to the first point.
    return p1;
}

void render_pitchfork(RenderContext& context, const PrimitiveData& data,
                      const std::array<PrimitivePoint, 3>& points,
                      std::span<const FibLevelConfig> levels, bool extend,
                      const PitchforkForm& form) {
    const PixelSnapper crisp(context.dpr());
    // Twice the chart width lets an extended line run past the visible area from any start inside
    // the chart.
    const double reach = 2 * context.chart_width();
    const PrimitivePoint m = median_target(points);
    const PixelPoint pivot = mapped(context, pitchfork_pivot(points, form.pivot));
    const PixelPoint median = mapped(context, m);
    const PixelPoint third = mapped(context, points[2]);

    for (const FibLevelConfig& level : levels) {
        if (!level.visible) continue;
        begin_level_stroke(context, data, level, dash_pattern(data.style));
        const double r = level.level;
        // Level r moves both the pivot and m by r times the pixel vector from m to p3. r = 0 gives
        // the median line, and at r = 1 the target lands exactly on p3.
        PixelPoint start{pivot.x + r * (third.x - median.x), pivot.y + r * (third.y - median.y)};
        PixelPoint target{median.x + r * (third.x - median.x), median.y + r * (third.y - median.y)};
        if (form.lines_in_data_units) {
            // start p1 − r × (p2 − m), target m − r × (p2 − m)
            const double db = points[1].bar - m.bar;
            const double dp = points[1].price - m.price;
            // Here the offset is −r × (p2 − m) in data units, which equals r × (p3 − m) because m
            // is the midpoint. For example, r = 1 starts at p1 + (p3 − m).
            start = mapped(context, {points[0].bar - r * db, points[0].price - r * dp});
            target = mapped(context, {m.bar - r * db, m.price - r * dp});
        }

        context.begin_path();
        context.move_to(crisp(start.x), crisp(start.y));
        if (extend) {
            const double dx = target.x - start.x;
            const double dy = target.y - start.y;
            const double length = std::sqrt(dx * dx + dy * dy);
            // A zero-length direction has no unit vector, so for that level only the move_to is
            // issued.
            if (length > 0) {
                context.line_to(crisp(start.x + dx / length * reach),
                                crisp(start.y + dy / length * reach));
            }
        } else {
            context.line_to(crisp(target.x), crisp(target.y));
        }
        context.stroke();
    }
    end_stroke(context);
}

std::optional<TextAnchor> pitchfork_label_anchor(const RenderContext& context,
                                                 const PrimitiveData& data,
                                                 const std::array<PrimitivePoint, 3>& points,
                                                 const PitchforkForm& form) {
    const PixelPoint pivot = mapped(context, pitchfork_pivot(points, form.pivot));
    const PixelPoint median = mapped(context, median_target(points));
    // The label follows the pivot-to-m segment whatever offsets the form gives its lines.
    return pivot_label_anchor(data, pivot.x, pivot.y, median.x, median.y);
}

}  // namespace mirovak
