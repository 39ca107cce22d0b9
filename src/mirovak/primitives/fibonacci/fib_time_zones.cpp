/*
 * Draws Fibonacci time zones as full-height vertical lines: one at the start bar and one at each
 * table offset after it, up to zone_count of them. create takes the first point, or the origin
 * when none is given.
 */
#include "mirovak/primitives/fibonacci/fib_time_zones.hpp"

#include "mirovak/primitives/fibonacci/fib_drawing.hpp"
#include "mirovak/primitives/fibonacci/fib_ratios.hpp"
#include "mirovak/primitives/stroke.hpp"

namespace mirovak {

std::unique_ptr<Primitive> FibTimeZones::create(std::span<const PrimitivePoint> points,
                                                std::string_view color) {
    return std::make_unique<FibTimeZones>(factory_data(color, 1.0), first_point_or_origin(points));
}

void FibTimeZones::render(RenderContext& context, bool) const {
    const PixelSnapper crisp(context.dpr());
    const double height = context.chart_height();
    begin_stroke(context, data_);
    // The start line is always drawn, whatever zone_count is.
    stroke_full_height(context, crisp(context.bar_to_x(start_bar)), height);
    // The count is capped at the table size so indexing stays inside the 12 offsets. zone_count 0
    // draws only the start line, and 20 draws all 12. For example, start_bar 100 with count 3
    // gives lines at 100, 101, 102 and 103.
    const std::uint64_t count =
        zone_count < time_zone_offsets.size() ? zone_count : time_zone_offsets.size();
    for (std::uint64_t i = 0; i < count; ++i) {
        stroke_full_height(context, crisp(context.bar_to_x(start_bar + time_zone_offsets[i])),
                           height);
    }
    end_stroke(context);
}

void FibTimeZones::visit_fields(FieldVisitor& out) {
    out.anchor("start_bar", start_bar)
        .anchor("start_price", start_price)
        .field("zone_count", zone_count)
        .field("show_labels", show_labels);
}

}  // namespace mirovak
