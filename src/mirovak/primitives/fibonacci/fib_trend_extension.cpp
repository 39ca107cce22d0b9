#include "mirovak/primitives/fibonacci/fib_trend_extension.hpp"

#include "mirovak/primitives/point_completion.hpp"
#include "mirovak/primitives/stroke.hpp"

namespace mirovak {

std::unique_ptr<Primitive> FibTrendExtension::create(std::span<const PrimitivePoint> points,
                                                     std::string_view color) {
    return std::make_unique<FibTrendExtension>(factory_data(color, 1.0),
                                               three_anchors(points, {10, 10}, {1, {5, -5}}));
}

void FibTrendExtension::render(RenderContext& context, bool) const {
    const PixelSnapper crisp(context.dpr());
    const double x1 = context.bar_to_x(bar1);
    const double y1 = context.price_to_y(price1);
    const double x2 = context.bar_to_x(bar2);
    const double y2 = context.price_to_y(price2);
    const double x3 = context.bar_to_x(bar3);
    const double y3 = context.price_to_y(price3);
    const double width = context.chart_width();
    begin_stroke(context, data_);
    context.begin_path();
    context.move_to(crisp(x1), crisp(y1));
    context.line_to(crisp(x2), crisp(y2));
    context.line_to(crisp(x3), crisp(y3));
    context.stroke();
    for (const double ratio : levels) {
        const double y = context.price_to_y(price3 + ratio * (price2 - price1));
        stroke_segment(context, crisp, x3, y, width, y);
    }
    end_stroke(context);
}

void FibTrendExtension::write_fields(JsonFields& out) const {
    write_points(out);
    out.field("levels", levels)
        .field("show_prices", show_prices)
        .field("show_percentages", show_percentages)
        .field("extend_right", extend_right);
}

}  // namespace mirovak
