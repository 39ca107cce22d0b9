#include "mirovak/primitives/lines/horizontal_ray.hpp"

#include "mirovak/primitives/stroke.hpp"
#include "mirovak/primitives/text_anchors.hpp"

namespace mirovak {

std::unique_ptr<Primitive> HorizontalRay::create(std::span<const PrimitivePoint> points,
                                                 std::string_view color) {
    return std::make_unique<HorizontalRay>(factory_data(color, 2.0), first_point_or_origin(points));
}

void HorizontalRay::render(RenderContext& context, bool) const {
    const PixelSnapper crisp(context.dpr());
    const double x = crisp(context.bar_to_x(bar));
    const double y = crisp(context.price_to_y(price));
    begin_stroke(context, data_);
    context.begin_path();
    context.move_to(x, y);
    context.line_to(context.chart_width(), y);
    context.stroke();
    end_stroke(context);
}

std::optional<TextAnchor> HorizontalRay::text_anchor(const RenderContext& context) const {
    const PrimitiveText* text = label_text(data_);
    if (text == nullptr) return std::nullopt;
    const double width = context.chart_width();
    const double ray_x = context.bar_to_x(bar);
    double x = (ray_x + width) * 0.5;
    if (text->h_align == TextAlign::Start) x = ray_x + 50.0;
    if (text->h_align == TextAlign::End) x = width - 50.0;
    const double y = context.price_to_y(price) +
                     align_offset(text->v_align, text->font_size * 0.5 + 8.0);
    return TextAnchor::make(data_.color.stroke, x, y);
}

void HorizontalRay::write_fields(JsonFields& out) const {
    out.field("bar", bar).field("price", price).field("show_price_label", show_price_label);
}

}  // namespace mirovak
