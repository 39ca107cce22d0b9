/*
 * Price-and-date range tool: create fills two corners, and render maps them to a pixel box, fills
 * it with the translucent band colour and outlines it, then writes up to two centred labels, the
 * price difference (with percentage if set) and the bar count.
 */
#include "mirovak/primitives/measurement/price_date_range.hpp"

#include <cmath>
#include <string>

#include "mirovak/primitives/measurement/measure_labels.hpp"
#include "mirovak/primitives/snapping.hpp"

namespace mirovak {

std::unique_ptr<Primitive> PriceDateRange::create(std::span<const PrimitivePoint> points,
                                                  std::string_view color) {
    const PrimitivePoint first = points.empty() ? PrimitivePoint{0.0, 100.0} : points[0];
    const PrimitivePoint second =
        points.size() > 1 ? points[1] : PrimitivePoint{first.bar + 20.0, first.price + 10.0};
    return std::make_unique<PriceDateRange>(factory_data(color, 2.0),
                                            std::pair{first, second});
}

void PriceDateRange::render(RenderContext& context, bool) const {
    const PixelSnapper crisp(context.dpr());
    const double x1 = context.bar_to_x(bar1);
    const double y1 = context.price_to_y(price1);
    const double x2 = context.bar_to_x(bar2);
    const double y2 = context.price_to_y(price2);
    // Only the corner is snapped; width and height stay unsnapped absolute differences, so the box
    // keeps its mapped size.
    const double left = crisp(std::fmin(x1, x2));
    const double top = crisp(std::fmin(y1, y2));
    const double width = std::abs(x2 - x1);
    const double height = std::abs(y2 - y1);

    context.set_fill_color(band_color(data_.color.stroke));
    context.fill_rect(left, top, width, height);
    begin_measure_edges(context, data_);
    context.stroke_rect(left, top, width, height);

    // The price label sits 15 px above the box centre, the bar count below it.
    const double x = crisp(std::fmin(x1, x2) + width / 2);
    // y starts 15 px above the box centre and moves down 15 after the price slot, so the bar count
    // lands on the centre; with show_pips off the bar count keeps the upper slot.
    double y = crisp(std::fmin(y1, y2) + height / 2) - 15.0;
    begin_measure_labels(context, data_);
    if (show_pips) {
        const std::string price_text = show_percentage
                                           ? price_difference_with_percentage_label(price1, price2)
                                           : price_difference_label(price1, price2);
        if (!price_text.empty()) context.fill_text(price_text, x, y);
        y += 15.0;
    }
    const std::string bar_text = show_bars ? bar_count_label(bar1, bar2, true) : std::string();
    if (!bar_text.empty()) context.fill_text(bar_text, x, y);
}

void PriceDateRange::visit_fields(FieldVisitor& out) {
    visit_points(out);
    out.field("show_percentage", show_percentage)
        .field("show_bars", show_bars)
        .field("show_pips", show_pips);
}

}  // namespace mirovak
