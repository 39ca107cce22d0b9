/*
 * Price range tool: create sets the bar and two prices, label picks the text from the two flags,
 * and render draws a full-width band between the prices, strokes both price levels and writes the
 * label right of the stored bar at mid-band.
 */
#include "mirovak/primitives/measurement/price_range.hpp"

#include <cmath>

#include "mirovak/primitives/measurement/measure_labels.hpp"
#include "mirovak/primitives/snapping.hpp"
#include "mirovak/primitives/stroke.hpp"

namespace mirovak {

std::unique_ptr<Primitive> PriceRangeTool::create(std::span<const PrimitivePoint> points,
                                              std::string_view color) {
    auto tool = std::make_unique<PriceRangeTool>(factory_data(color, 2.0));
    if (!points.empty()) {
        tool->bar = points[0].bar;
        tool->price1 = points[0].price;
    }
    // Without a second point price2 is price1 + 10, e.g. one point at price 50 gives 50 and 60.
    tool->price2 = points.size() > 1 ? points[1].price : tool->price1 + 10.0;
    return tool;
}

std::string PriceRangeTool::label() const {
    // show_pips only matters when show_percentage is set; with the percentage off the plain
    // difference is shown whatever show_pips says.
    if (!show_percentage) return price_difference_label(price1, price2);
    if (show_pips) return price_difference_with_percentage_label(price1, price2);
    return percentage_label(price1, price2);
}

void PriceRangeTool::render(RenderContext& context, bool) const {
    const PixelSnapper crisp(context.dpr());
    const double x = context.bar_to_x(bar);
    const double y1 = context.price_to_y(price1);
    const double y2 = context.price_to_y(price2);
    const double top = std::fmin(y1, y2);
    const double height = std::fmax(y1, y2) - top;
    const double width = context.width();

    context.set_fill_color(band_color(data_.color.stroke));
    context.fill_rect(0.0, crisp(top), width, height);

    begin_measure_edges(context, data_);
    for (const double y : {y1, y2}) {
        stroke_line(context, 0.0, crisp(y), width, crisp(y));
    }

    const std::string text = label();
    if (text.empty()) return;
    begin_measure_labels(context, data_);
    // The label sits 10 px right of the bar's x, vertically at the middle of the band.
    context.fill_text(text, crisp(x + 10.0), crisp(top + height / 2));
}

void PriceRangeTool::visit_fields(FieldVisitor& out) {
    out.anchor("bar", bar)
        .anchor("price1", price1)
        .anchor("price2", price2)
        .field("show_percentage", show_percentage)
        .field("show_pips", show_pips);
}

}  // namespace mirovak
