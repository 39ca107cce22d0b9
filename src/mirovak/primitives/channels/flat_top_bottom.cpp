/*
 * Flat top/bottom channel: a sloped TwoPointTool line plus a horizontal line at flat_price. The
 * constructor and set_points call classify, so flat_type and the display name follow the flat
 * price relative to the sloped line's mid price. translate moves the flat price but does not
 * reclassify. points exposes the flat price as a third point at bar1, which set_points reads back.
 */
#include "mirovak/primitives/channels/flat_top_bottom.hpp"

#include "mirovak/primitives/channels/channel_drawing.hpp"
#include "mirovak/primitives/stroke.hpp"

namespace mirovak {

// Any value other than Top reads as "Bottom".
std::string_view flat_type_name(FlatType type) noexcept {
    return type == FlatType::Top ? "Top" : "Bottom";
}

std::unique_ptr<Primitive> FlatTopBottom::create(std::span<const PrimitivePoint> points,
                                                 std::string_view color) {
    PrimitivePoint first{0, 100};
    PrimitivePoint second{20, 105};
    double flat_price = 110;
    if (!points.empty()) {
        first = points[0];
        // Example: one point (5, 100) gives a second point of (25, 105) and a flat price of 110.
        // That lies above the mid price of 102.5, so the tool starts as Flat Top.
        second = points.size() > 1 ? points[1] : PrimitivePoint{first.bar + 20, 1.05 * first.price};
        flat_price = points.size() > 2 ? points[2].price : 1.1 * first.price;
    }
    return std::make_unique<FlatTopBottom>(factory_data(color, 2.0), std::pair{first, second},
                                           flat_price);
}

FlatTopBottom::FlatTopBottom(PrimitiveData data, std::pair<PrimitivePoint, PrimitivePoint> points,
                             double flat_price)
    : TwoPointTool(std::move(data), points), flat_price(flat_price) {
    // classify runs here so that a newly built tool carries the matching type and display name
    // rather than the Bottom default.
    classify();
}

void FlatTopBottom::classify() {
    const double mid = (price1 + price2) / 2;
    // Example: prices 100 and 110 give a mid of 105. A flat price of 105 (a tie) or NaN gives
    // Bottom, while 106 gives Top.
    flat_type = flat_price > mid ? FlatType::Top : FlatType::Bottom;
    data_.display_name = flat_type == FlatType::Top ? "Flat Top" : "Flat Bottom";
}

std::vector<PrimitivePoint> FlatTopBottom::points() const {
    return {p1(), p2(), {bar1, flat_price}};
}

void FlatTopBottom::set_points(std::span<const PrimitivePoint> points) {
    // Fewer than two pairs change nothing. With exactly two, the flat price, type and name stay as
    // they were.
    if (points.size() < 2) return;
    TwoPointTool::set_points(points);
    if (points.size() > 2) {
        flat_price = points[2].price;
        classify();
    }
}

void FlatTopBottom::translate(double bar_delta, double price_delta) {
    TwoPointTool::translate(bar_delta, price_delta);
    // All three prices shift by the same delta, so the flat price stays on the same side of the
    // mid and classify is not rerun.
    flat_price += price_delta;
}

void FlatTopBottom::render(RenderContext& context, bool) const {
    const PixelSnapper crisp(context.dpr());
    const double x1 = context.bar_to_x(bar1);
    const double y1 = context.price_to_y(price1);
    const double x2 = context.bar_to_x(bar2);
    const double y2 = context.price_to_y(price2);
    const double y_flat = context.price_to_y(flat_price);
    // The second line reuses the sloped line's pixel x values with y_flat at both ends, making it
    // horizontal over the same bar span.
    draw_channel(context, data_, crisp, {x1, y1, x2, y2, x1, y_flat, x2, y_flat}, fill,
                 fill_opacity);
    end_stroke(context);
}

std::optional<TextAnchor> FlatTopBottom::text_anchor(const RenderContext& context) const {
    const double x1 = context.bar_to_x(bar1);
    const double y1 = context.price_to_y(price1);
    const double dx = context.bar_to_x(bar2) - x1;
    const double dy = context.price_to_y(price2) - y1;
    const double y_flat = context.price_to_y(flat_price);
    // Midway between the sloped line and the flat line.
    return channel_label_anchor(data_, dx, dy, [&](double t) {
        return std::pair{x1 + t * dx, ((y1 + t * dy) + y_flat) / 2};
    });
}

void FlatTopBottom::visit_fields(FieldVisitor& out) {
    visit_points(out);
    out.anchor("flat_price", flat_price)
        .choice("flat_type", flat_type, flat_type_name)
        .field("fill", fill)
        .field("fill_opacity", fill_opacity);
}

}  // namespace mirovak
