#include "mirovak/primitives/volume/fixed_volume_profile.hpp"

#include <cmath>

#include "mirovak/primitives/stroke.hpp"
#include "mirovak/primitives/volume/profile_rows.hpp"

namespace mirovak {

std::unique_ptr<Primitive> FixedVolumeProfile::create(std::span<const PrimitivePoint> points,
                                                      std::string_view color) {
    auto tool = std::make_unique<FixedVolumeProfile>(factory_data(color, 1.0));
    tool->bar1 = points.empty() ? 0.0 : points[0].bar;
    tool->bar2 = points.size() > 1 ? points[1].bar : tool->bar1 + 50.0;
    return tool;
}

void FixedVolumeProfile::render(RenderContext& context, bool) const {
    const PixelSnapper crisp(context.dpr());
    const double dpr = crisp.dpr();
    const double height = context.chart_height();
    const double x1 = context.bar_to_x(bar1);
    const double x2 = context.bar_to_x(bar2);
    const double left = std::fmin(x1, x2);
    const double right = std::fmax(x1, x2);

    begin_solid_stroke(context, data_);
    for (const double x : {left, right}) {
        stroke_full_height(context, crisp(x), height);
    }

    context.set_fill_color(data_.color.stroke);
    context.set_global_alpha(0.5);
    fill_profile_rows(context, rows, right, 0.3 * (right - left));
    context.set_global_alpha(1.0);

    if (show_poc) {
        context.set_stroke_color("#FFEB3B");
        context.set_stroke_width(2.0 * dpr);
        stroke_segment(context, crisp, left, height / 2, right, height / 2);
    }
    if (show_value_area) {
        const double dash[] = {5.0 * dpr, 3.0 * dpr};
        context.set_stroke_color(data_.color.stroke);
        context.set_global_alpha(0.3);
        context.set_stroke_width(dpr);
        context.set_line_dash(dash);
        for (const double y : {0.35 * height, 0.65 * height}) {
            stroke_segment(context, crisp, left, y, right, y);
        }
        context.set_global_alpha(1.0);
        end_stroke(context);
    }
}

void FixedVolumeProfile::visit_fields(FieldVisitor& out) {
    out.anchor("bar1", bar1)
        .anchor("bar2", bar2)
        .field("rows", rows)
        .field("show_poc", show_poc)
        .field("show_value_area", show_value_area);
}

}  // namespace mirovak
