/*
 * Horizontal ray: it starts at one anchor point and runs right to the chart edge at that point's
 * price. Its label is anchored at the ray's start.
 */
#include "mirovak/primitives/lines/horizontal_ray.hpp"

#include "mirovak/primitives/stroke.hpp"
#include "mirovak/primitives/text_anchors.hpp"

namespace mirovak {

std::unique_ptr<Primitive> HorizontalRay::create(std::span<const PrimitivePoint> points,
                                                 std::string_view color) {
    // The default stroke width is 2, and the ray takes only the first point.
    return std::make_unique<HorizontalRay>(factory_data(color, 2.0), first_point_or_origin(points));
}

void HorizontalRay::render(RenderContext& context, bool) const {
    const PixelSnapper crisp(context.dpr());
    const double x = crisp(context.bar_to_x(bar));
    const double y = crisp(context.price_to_y(price));
    begin_stroke(context, data_);
    // The ray always runs rightward to the chart width, even when x already lies beyond it.
    stroke_line(context, x, y, context.chart_width(), y);
    end_stroke(context);
}

std::optional<TextAnchor> HorizontalRay::text_anchor(const RenderContext& context) const {
    // Unlike HorizontalLine, the label anchor starts at the ray's own x rather than at 0.
    return horizontal_label_anchor(data_, context, context.bar_to_x(bar),
                                   context.price_to_y(price));
}

void HorizontalRay::visit_fields(FieldVisitor& out) {
    out.anchor("bar", bar).anchor("price", price).field("show_price_label", show_price_label);
}

}  // namespace mirovak
