/*
 * Builds and draws the fixed volume profile tool. create sets the two bar anchors from the placed
 * points, and visit_fields exposes those anchors and the settings to a field visitor. render maps
 * the anchors to pixels and strokes both boundaries. It then fills either the measured profile of
 * the bars between them or a schematic one. Last, it strokes the point-of-control and value-area
 * lines from the left boundary to the end of the rows, at pixel heights taken from the profile
 * when one exists.
 */
#include "mirovak/primitives/volume/fixed_volume_profile.hpp"

#include <cmath>

#include "mirovak/primitives/bar_data/bar_window.hpp"
#include "mirovak/primitives/stroke.hpp"
#include "mirovak/primitives/volume/profile_rows.hpp"

namespace mirovak {

std::unique_ptr<Primitive> FixedVolumeProfile::create(std::span<const PrimitivePoint> points,
                                                      std::string_view color) {
    auto tool = std::make_unique<FixedVolumeProfile>(factory_data(color, 1.0));
    tool->bar1 = points.empty() ? 0.0 : points[0].bar;
    // A single point gives a default width of 50 bars, so a point at bar 10 spans bars 10 to 60.
    tool->bar2 = points.size() > 1 ? points[1].bar : tool->bar1 + 50.0;
    return tool;
}

void FixedVolumeProfile::render(RenderContext& context, bool) const {
    const PixelSnapper crisp(context.dpr());
    const double dpr = crisp.dpr();
    const double height = context.chart_height();
    const double x1 = context.bar_to_x(bar1);
    const double x2 = context.bar_to_x(bar2);
    // The boundaries may be placed in either order; ordering them here makes the rows always grow
    // from the rightmost one.
    const double left = std::fmin(x1, x2);
    const double right = std::fmax(x1, x2);

    begin_solid_stroke(context, data_);
    for (const double x : {left, right}) {
        stroke_full_height(context, crisp(x), height);
    }

    // The longest row is 30 % of the gap between the boundaries, so boundaries 200 px apart give
    // rows of at most 60 px.
    const double longest = 0.3 * (right - left);
    const std::span<const Bar> bars = context.bars();
    // volume_profile yields nothing when no bar in the range counts or rows is 0, which selects
    // the schematic branch below.
    const auto profile = volume_profile(bars_between(bars.size(), bar1, bar2).of(bars), rows);
    // These are the fallback heights, replaced by the measured ones when a profile exists.
    ProfileMarks marks{height / 2, 0.35 * height, 0.65 * height};
    // Measured marks run on through the profile's rows.
    const double line_end = profile ? right + longest : right;
    if (profile) {
        fill_volume_rows(context, *profile, right, longest, {up_color, down_color}, show_value_area);
        marks = profile_marks(context, *profile);
    } else {
        // The schematic rows use the tool colour at half opacity; alpha is restored to 1 so the
        // lines drawn next are opaque.
        context.set_fill_color(data_.color.stroke);
        context.set_global_alpha(0.5);
        fill_profile_rows(context, rows, right, longest);
        context.set_global_alpha(1.0);
    }

    if (show_poc) {
        context.set_stroke_color("#FFEB3B");
        // Widths and dashes are scaled by dpr so they keep the same size in CSS pixels on
        // high-density displays.
        context.set_stroke_width(2.0 * dpr);
        stroke_segment(context, crisp, left, marks.point_of_control, line_end, marks.point_of_control);
    }
    if (show_value_area) {
        const double dash[] = {5.0 * dpr, 3.0 * dpr};
        context.set_stroke_color(data_.color.stroke);
        context.set_global_alpha(0.3);
        context.set_stroke_width(dpr);
        context.set_line_dash(dash);
        for (const double y : {marks.value_area_top, marks.value_area_bottom}) {
            stroke_segment(context, crisp, left, y, line_end, y);
        }
        context.set_global_alpha(1.0);
        end_stroke(context);
    }
}

void FixedVolumeProfile::visit_fields(FieldVisitor& out) {
    // The two bar positions are visited as anchors, and the row count, switches and colours as
    // plain fields.
    out.anchor("bar1", bar1)
        .anchor("bar2", bar2)
        .field("rows", rows)
        .field("show_poc", show_poc)
        .field("show_value_area", show_value_area)
        .field("up_color", up_color)
        .field("down_color", down_color);
}

}  // namespace mirovak
