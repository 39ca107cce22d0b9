/*
 * Creates, draws and lists the fields of the anchored volume profile. create keeps only the first
 * point's bar. render strokes the anchor line, then draws either the profile built from the bars
 * from the anchor to the end or a schematic one, and then the point-of-control line and dot.
 * visit_fields writes the anchor before the settings.
 */
#include "mirovak/primitives/volume/anchored_volume_profile.hpp"

#include <limits>
#include <numbers>

#include "mirovak/primitives/bar_data/bar_window.hpp"
#include "mirovak/primitives/stroke.hpp"
#include "mirovak/primitives/volume/profile_rows.hpp"

namespace mirovak {

std::unique_ptr<Primitive> AnchoredVolumeProfile::create(std::span<const PrimitivePoint> points,
                                                         std::string_view color) {
    auto tool = std::make_unique<AnchoredVolumeProfile>(factory_data(color, 1.0));
    tool->anchor_bar = points.empty() ? 0.0 : points[0].bar;
    return tool;
}

void AnchoredVolumeProfile::render(RenderContext& context, bool) const {
    const PixelSnapper crisp(context.dpr());
    const double dpr = crisp.dpr();
    const double width = context.chart_width();
    const double height = context.chart_height();
    const double x = context.bar_to_x(anchor_bar);

    begin_solid_stroke(context, data_);
    stroke_full_height(context, crisp(x), height);

    // The longest row reaches 40% of the way from the anchor to the right edge. For example, an
    // anchor at x 200 on a 1000 px chart gives 320 px.
    const double longest = 0.4 * (width - x);
    const std::span<const Bar> bars = context.bars();
    // The window has no upper bar, so it runs from the anchor bar to the last bar.
    const auto profile = volume_profile(
        bars_between(bars.size(), anchor_bar, std::numeric_limits<double>::infinity()).of(bars), rows);
    // Mid-height stays the point of control when there is no profile, so the POC line and the dot
    // still have a y.
    double poc_y = height / 2;
    if (profile) {
        fill_volume_rows(context, *profile, x, longest, {up_color, down_color}, show_value_area);
        const ProfileMarks marks = profile_marks(context, *profile);
        poc_y = marks.point_of_control;
        if (show_value_area) {
            // The value-area dash scales with the device pixel ratio. Alpha goes back to 1 before
            // end_stroke, so later drawing is opaque.
            const double dash[] = {5.0 * dpr, 3.0 * dpr};
            context.set_global_alpha(0.3);
            context.set_stroke_width(dpr);
            context.set_line_dash(dash);
            for (const double y : {marks.value_area_top, marks.value_area_bottom}) {
                stroke_segment(context, crisp, x, y, x + longest, y);
            }
            context.set_global_alpha(1.0);
            end_stroke(context);
        }
    } else {
        // The schematic rows use the stroke colour at half opacity in place of the up/down
        // colours.
        context.set_fill_color(data_.color.stroke);
        context.set_global_alpha(0.5);
        fill_profile_rows(context, rows, x, longest);
        context.set_global_alpha(1.0);
    }

    if (show_poc) {
        context.set_stroke_color("#FFEB3B");
        context.set_stroke_width(2.0 * dpr);
        stroke_segment(context, crisp, x, poc_y, x + longest, poc_y);
    }

    // Alpha is set to 1 again so the dot is opaque whichever branch ran.
    context.set_fill_color(data_.color.stroke);
    context.set_global_alpha(1.0);
    context.begin_path();
    context.arc(x, poc_y, 4.0 * dpr, 0.0, 2.0 * std::numbers::pi);
    context.fill();
}

void AnchoredVolumeProfile::visit_fields(FieldVisitor& out) {
    out.anchor("anchor_bar", anchor_bar)
        .field("rows", rows)
        .field("show_poc", show_poc)
        .field("show_value_area", show_value_area)
        .field("up_color", up_color)
        .field("down_color", down_color);
}

}  // namespace mirovak
