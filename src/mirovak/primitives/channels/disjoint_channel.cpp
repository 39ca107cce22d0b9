#include "mirovak/primitives/channels/disjoint_channel.hpp"

#include "mirovak/primitives/channels/channel_drawing.hpp"
#include "mirovak/primitives/stroke.hpp"

namespace mirovak {

std::unique_ptr<Primitive> DisjointChannel::create(std::span<const PrimitivePoint> points,
                                                   std::string_view color) {
    auto tool = std::make_unique<DisjointChannel>(factory_data(color, 2.0));
    PrimitivePoint start{0, 100};
    PrimitivePoint end{20, 105};
    double offset = 5;
    if (!points.empty()) {
        start = points[0];
        end = points.size() > 1 ? points[1] : PrimitivePoint{start.bar + 20, 1.05 * start.price};
        offset = points.size() > 2 ? points[2].price - start.price : 0.05 * start.price;
    }
    tool->line1_bar1 = start.bar;
    tool->line1_price1 = start.price;
    tool->line1_bar2 = end.bar;
    tool->line1_price2 = end.price;
    if (points.size() > 3) {
        tool->line2_bar1 = points[2].bar;
        tool->line2_price1 = points[2].price;
        tool->line2_bar2 = points[3].bar;
        tool->line2_price2 = points[3].price;
    } else {
        tool->line2_bar1 = start.bar;
        tool->line2_price1 = start.price + offset;
        tool->line2_bar2 = end.bar;
        tool->line2_price2 = end.price + offset;
    }
    return tool;
}

void DisjointChannel::set_points(std::span<const PrimitivePoint> points) {
    PrimitiveBase::set_points(points);
    if (points.size() == 3) {
        line2_bar2 = points[1].bar;
        line2_price2 = points[1].price + points[2].price - points[0].price;
    }
}

void DisjointChannel::render(RenderContext& context, bool) const {
    const PixelSnapper crisp(context.dpr());
    draw_channel(context, data_, crisp,
                 {context.bar_to_x(line1_bar1), context.price_to_y(line1_price1),
                  context.bar_to_x(line1_bar2), context.price_to_y(line1_price2),
                  context.bar_to_x(line2_bar1), context.price_to_y(line2_price1),
                  context.bar_to_x(line2_bar2), context.price_to_y(line2_price2)},
                 fill, fill_opacity);
    // draw_channel leaves finishing the stroke to its caller, so end_stroke must follow it.
    end_stroke(context);
}

std::optional<TextAnchor> DisjointChannel::text_anchor(const RenderContext& context) const {
    const double x1 = context.bar_to_x(line1_bar1);
    const double y1 = context.price_to_y(line1_price1);
    const double dx = context.bar_to_x(line1_bar2) - x1;
    const double dy = context.price_to_y(line1_price2) - y1;
    const double y3 = context.price_to_y(line2_price1);
    const double y4 = context.price_to_y(line2_price2);
    // Midway between the two lines at the same fraction of each.
    return channel_label_anchor(data_, dx, dy, [&](double t) {
        return std::pair{x1 + t * dx, ((y1 + t * dy) + (y3 + t * (y4 - y3))) / 2};
    });
}

void DisjointChannel::visit_fields(FieldVisitor& out) {
    out.anchor("line1_bar1", line1_bar1)
        .anchor("line1_price1", line1_price1)
        .anchor("line1_bar2", line1_bar2)
        .anchor("line1_price2", line1_price2)
        .anchor("line2_bar1", line2_bar1)
        .anchor("line2_price1", line2_price1)
        .anchor("line2_bar2", line2_bar2)
        .anchor("line2_price2", line2_price2)
        .field("fill", fill)
        .field("fill_opacity", fill_opacity)
        .field("extend_right", extend_right);
}

}  // namespace mirovak
