#include "mirovak/primitives/volume/anchored_volume_profile.hpp"

#include <numbers>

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

    const double longest = 0.4 * (width - x);
    context.set_fill_color(data_.color.stroke);
    context.set_global_alpha(0.5);
    fill_profile_rows(context, rows, x, longest);
    context.set_global_alpha(1.0);

    if (show_poc) {
        context.set_stroke_color("#FFEB3B");
        context.set_stroke_width(2.0 * dpr);
        stroke_segment(context, crisp, x, height / 2, x + longest, height / 2);
    }

    context.set_fill_color(data_.color.stroke);
    context.set_global_alpha(1.0);
    context.begin_path();
    context.arc(x, height / 2, 4.0 * dpr, 0.0, 2.0 * std::numbers::pi);
    context.fill();
}

void AnchoredVolumeProfile::visit_fields(FieldVisitor& out) {
    out.anchor("anchor_bar", anchor_bar).field("rows", rows).field("show_poc", show_poc);
}

}  // namespace mirovak
