/*
 * Date range tool: create sets the bars and label price from up to two points, and render fills a
 * translucent band over the full height between the two bars, strokes both edges and writes the
 * bar-count label centred above the stored price.
 */
#include "mirovak/primitives/measurement/date_range.hpp"

#include <cmath>

#include "mirovak/primitives/measurement/measure_labels.hpp"
#include "mirovak/primitives/snapping.hpp"
#include "mirovak/primitives/stroke.hpp"

namespace mirovak {

std::unique_ptr<Primitive> DateRange::create(std::span<const PrimitivePoint> points,
                                             std::string_view color) {
    auto tool = std::make_unique<DateRange>(factory_data(color, 2.0));
    if (!points.empty()) {
        tool->bar1 = points[0].bar;
        tool->price = points[0].price;
    }
    // Without a second point bar2 is bar1 + 20, e.g. a single point at bar 5 gives bars 5 and 25.
    tool->bar2 = points.size() > 1 ? points[1].bar : tool->bar1 + 20.0;
    return tool;
}

std::string DateRange::label() const { return bar_count_label(bar1, bar2, show_bars); }

void DateRange::render(RenderContext& context, bool) const {
    const PixelSnapper crisp(context.dpr());
    const double x1 = context.bar_to_x(bar1);
    const double x2 = context.bar_to_x(bar2);
    const double y = context.price_to_y(price);
    const double left = std::fmin(x1, x2);
    // fmin and fmax order the edges so the width is not negative when bar2 lies left of bar1.
    const double width = std::fmax(x1, x2) - left;
    const double height = context.height();

    context.set_fill_color(band_color(data_.color.stroke));
    context.fill_rect(crisp(left), 0.0, width, height);

    begin_measure_edges(context, data_);
    for (const double x : {x1, x2}) {
        stroke_full_height(context, crisp(x), height);
    }

    const std::string text = label();
    // An empty label, from a count that is not finite, skips both the label set-up and the text.
    if (text.empty()) return;
    begin_measure_labels(context, data_);
    context.fill_text(text, crisp(left + width / 2), crisp(y - 10.0));
}

void DateRange::visit_fields(FieldVisitor& out) {
    out.anchor("bar1", bar1)
        .anchor("bar2", bar2)
        .anchor("price", price)
        .field("show_bars", show_bars)
        .field("show_time", show_time);
}

}  // namespace mirovak
