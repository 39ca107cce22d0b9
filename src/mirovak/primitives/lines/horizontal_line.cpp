/*
 * Horizontal line: a single price level drawn across the whole chart width. Its label is anchored
 * at the left edge.
 */
#include "mirovak/primitives/lines/horizontal_line.hpp"

#include "mirovak/primitives/stroke.hpp"
#include "mirovak/primitives/text_anchors.hpp"

namespace mirovak {

std::unique_ptr<Primitive> HorizontalLine::create(std::span<const PrimitivePoint> points,
                                                  std::string_view color) {
    // Only the first point's price is kept and its bar is dropped. The default stroke width is 1.
    return std::make_unique<HorizontalLine>(factory_data(color, 1.0),
                                            first_point_or_origin(points).price);
}

void HorizontalLine::render(RenderContext& context, bool) const {
    const PixelSnapper crisp(context.dpr());
    // Only y is snapped, because the line always runs from x = 0 to the chart width.
    const double y = crisp(context.price_to_y(price));
    begin_stroke(context, data_);
    stroke_line(context, 0.0, y, context.chart_width(), y);
    end_stroke(context);
}

std::optional<TextAnchor> HorizontalLine::text_anchor(const RenderContext& context) const {
    // The label anchor starts at x = 0, the line's left end, at the price's y.
    return horizontal_label_anchor(data_, context, 0.0, context.price_to_y(price));
}

void HorizontalLine::visit_fields(FieldVisitor& out) {
    out.anchor("price", price).field("show_price_label", show_price_label);
}

}  // namespace mirovak
