/*
 * Builds and draws time cycles, concentric ellipses around a centre point. The first ring's radii
 * are stored in bars and price and converted to pixels on each render or anchor query. create,
 * set_points and points keep the second point as the first ring's corner, which set_radii_to turns
 * into radii. translate moves only the centre.
 */
#include "mirovak/primitives/cycles/time_cycles.hpp"

#include <cmath>
#include <numbers>

#include "mirovak/primitives/stroke.hpp"
#include "mirovak/primitives/text_anchors.hpp"

namespace mirovak {

namespace {

// Centre and first-ring radii in pixels, shared by render and text_anchor.
struct Rings {
    double center_x;
    double center_y;
    double radius_x;
    double radius_y;
};

// Each radius is the pixel distance from the centre to the centre shifted by the radius. It is
// taken as an absolute value so that a price axis growing upwards still yields a positive radius.
Rings rings_in_pixels(const RenderContext& context, const TimeCycles& tool) {
    const double center_x = context.bar_to_x(tool.bar);
    const double center_y = context.price_to_y(tool.price);
    return {center_x, center_y, std::abs(context.bar_to_x(tool.bar + tool.radius_bars) - center_x),
            std::abs(context.price_to_y(tool.price + tool.radius_price) - center_y)};
}

}  // namespace

std::unique_ptr<Primitive> TimeCycles::create(std::span<const PrimitivePoint> points,
                                              std::string_view color) {
    auto tool = std::make_unique<TimeCycles>(factory_data(color, 1.0));
    if (!points.empty()) {
        tool->bar = points[0].bar;
        tool->price = points[0].price;
    }
    // The default corner gives a price radius of 5% of the centre price, e.g. 5 at price 100.
    tool->set_radii_to(points.size() > 1 ? points[1]
                                         : PrimitivePoint{tool->bar + 20.0, 1.05 * tool->price});
    return tool;
}

void TimeCycles::set_radii_to(PrimitivePoint corner) noexcept {
    // Absolute distances let the corner lie on either side of the centre with the same rings.
    radius_bars = std::abs(corner.bar - bar);
    radius_price = std::abs(corner.price - price);
}

std::vector<PrimitivePoint> TimeCycles::points() const {
    return {{bar, price}, {bar + radius_bars, price + radius_price}};
}

void TimeCycles::set_points(std::span<const PrimitivePoint> points) {
    // A single point moves only the centre; the radii stay as they were.
    if (points.empty()) return;
    bar = points[0].bar;
    price = points[0].price;
    if (points.size() > 1) set_radii_to(points[1]);
}

void TimeCycles::translate(double bar_delta, double price_delta) {
    bar += bar_delta;
    price += price_delta;
}

void TimeCycles::render(RenderContext& context, bool) const {
    const PixelSnapper crisp(context.dpr());
    const Rings rings = rings_in_pixels(context, *this);
    // Drawing stops only when both radii are under 0.1 px or not a number. If just one is flat,
    // the ellipses still draw.
    if (!(rings.radius_x >= 0.1) && !(rings.radius_y >= 0.1)) return;

    begin_stroke(context, data_);
    // Ring k has k times the first radii, so with count 5 the outermost ring reaches five radii.
    for (int ring = 1; ring <= count; ++ring) {
        context.begin_path();
        context.ellipse(crisp(rings.center_x), crisp(rings.center_y), ring * rings.radius_x,
                        ring * rings.radius_y, 0.0, 0.0, 2.0 * std::numbers::pi);
        context.stroke();
    }
    // The dash is set after the rings so they stay solid. It remains set once render returns.
    static constexpr double center_dash[] = {3.0, 3.0};
    context.set_line_dash(center_dash);
    stroke_segment(context, crisp, rings.center_x, 0.0, rings.center_x, context.canvas_height());
}

std::optional<TextAnchor> TimeCycles::text_anchor(const RenderContext& context) const {
    if (label_text(data_) == nullptr) return std::nullopt;
    const Rings rings = rings_in_pixels(context, *this);
    // The label box covers the outermost ring, count times the first radii.
    const double reach_x = count * rings.radius_x;
    const double reach_y = count * rings.radius_y;
    return box_text_anchor(data_, {rings.center_x - reach_x, rings.center_x + reach_x,
                                   rings.center_y - reach_y, rings.center_y + reach_y});
}

void TimeCycles::visit_fields(FieldVisitor& out) {
    // The radii are exposed as anchors alongside the centre, not as plain fields.
    out.anchor("bar", bar)
        .anchor("price", price)
        .anchor("radius_bars", radius_bars)
        .anchor("radius_price", radius_price)
        .field("count", count);
}

}  // namespace mirovak
