#include "mirovak/primitives/lines/horizontal_line.hpp"

#include "mirovak/primitives/stroke.hpp"
#include "mirovak/primitives/text_anchors.hpp"

namespace mirovak {

std::unique_ptr<Primitive> HorizontalLine::create(std::span<const PrimitivePoint> points,
                                                  std::string_view color) {
    return std::make_unique<HorizontalLine>(factory_data(color, 1.0),
                                            first_point_or_origin(points).price);
}

void HorizontalLine::render(RenderContext& context, bool) const {
    const PixelSnapper crisp(context.dpr());
    const double y = crisp(context.price_to_y(price));
    begin_stroke(context, data_);
    context.begin_path();
    context.move_to(0.0, y);
    context.line_to(context.chart_width(), y);
    context.stroke();
    end_stroke(context);
}

std::optional<TextAnchor> HorizontalLine::text_anchor(const RenderContext& context) const {
    const PrimitiveText* text = label_text(data_);
    if (text == nullptr) return std::nullopt;
    const double width = context.chart_width();
    double x = width * 0.5;
    if (text->h_align == TextAlign::Start) x = 50.0;
    if (text->h_align == TextAlign::End) x = width - 50.0;
    const double y = context.price_to_y(price) +
                     align_offset(text->v_align, text->font_size * 0.5 + 8.0);
    return TextAnchor::make(data_.color.stroke, x, y);
}

void HorizontalLine::write_fields(JsonFields& out) const {
    out.field("price", price).field("show_price_label", show_price_label);
}

}  // namespace mirovak
