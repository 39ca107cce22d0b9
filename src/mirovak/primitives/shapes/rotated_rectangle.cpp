/*
 * Models a rectangle held as a centre, half sizes and a rotation in chart units rather than as
 * stored points. create and set_points turn dragged points into that geometry through
 * angle_degrees and distance. corners rotates the local box into bar/price space, and render,
 * text_anchor and points all derive from corners on every call.
 */
#include "mirovak/primitives/shapes/rotated_rectangle.hpp"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "mirovak/primitives/shapes/shape_drawing.hpp"
#include "mirovak/primitives/text_anchors.hpp"

namespace mirovak {
namespace {

constexpr double degrees_per_radian = 180.0 / std::numbers::pi;
constexpr double radians_per_degree = std::numbers::pi / 180.0;

// Angle of the line from `from` to `to` in degrees, within (-180, 180], with bars and price units
// treated as one scale: (0, 0) to (4, 3) gives about 36.87.
double angle_degrees(PrimitivePoint from, PrimitivePoint to) {
    return std::atan2(to.price - from.price, to.bar - from.bar) * degrees_per_radian;
}

// Straight-line length with bars and price units mixed: (0, 0) to (4, 3) gives 5.
double distance(PrimitivePoint from, PrimitivePoint to) {
    const double bars = to.bar - from.bar;
    const double prices = to.price - from.price;
    return std::sqrt(bars * bars + prices * prices);
}

}  // namespace

RotatedRectangle RotatedRectangle::make(std::string_view color, double center_bar,
                                        double center_price, double half_width,
                                        double half_height, double rotation) {
    RotatedRectangle shape(factory_data(color, 2.0));
    shape.center_bar = center_bar;
    shape.center_price = center_price;
    shape.half_width = half_width;
    shape.half_height = half_height;
    shape.rotation = rotation;
    return shape;
}

std::unique_ptr<Primitive> RotatedRectangle::create(std::span<const PrimitivePoint> points,
                                                    std::string_view color) {
    // No points: centre (0, 100), half width 10, half height 3, no rotation.
    if (points.empty()) return std::make_unique<RotatedRectangle>(make(color, 0, 100, 10, 3, 0));
    const PrimitivePoint center = points[0];
    // With one or two points only the centre is used, so a second point sets neither size nor
    // angle. A centre at price 200 gets half height 6.
    if (points.size() < 3) {
        return std::make_unique<RotatedRectangle>(
            make(color, center.bar, center.price, 10, 0.03 * center.price, 0));
    }
    // Example: centre (0, 0), p1 (4, 3) and p2 (0, 1) give half width 2.5, half height 0.5 (above
    // the 0.01 floor) and rotation about 36.87°.
    return std::make_unique<RotatedRectangle>(
        make(color, center.bar, center.price, std::max(0.5 * distance(center, points[1]), 1.0),
             std::max(0.5 * distance(center, points[2]), 0.01), angle_degrees(center, points[1])));
}

std::array<PrimitivePoint, 4> RotatedRectangle::corners() const noexcept {
    // Each local corner goes through a 2-D rotation matrix in bar/price axes. At 90°, the local
    // corner (w, -h) lands at centre + (h, w).
    const double theta = rotation * radians_per_degree;
    const double cosine = std::cos(theta);
    const double sine = std::sin(theta);
    const std::array<PrimitivePoint, 4> local{{{-half_width, -half_height},
                                               {half_width, -half_height},
                                               {half_width, half_height},
                                               {-half_width, half_height}}};
    std::array<PrimitivePoint, 4> turned;
    for (std::size_t i = 0; i < local.size(); ++i) {
        turned[i] = {center_bar + (local[i].bar * cosine - local[i].price * sine),
                     center_price + (local[i].bar * sine + local[i].price * cosine)};
    }
    return turned;
}

// Corners 1 and 2 are the local (w, -h) and (w, h) after turning.
std::vector<PrimitivePoint> RotatedRectangle::points() const {
    const auto corner = corners();
    return {{center_bar, center_price}, corner[1], corner[2]};
}

void RotatedRectangle::set_points(std::span<const PrimitivePoint> points) {
    if (points.empty()) return;
    center_bar = points[0].bar;
    center_price = points[0].price;
    const PrimitivePoint center{center_bar, center_price};
    // With only a centre, rotation and sizes keep their old values.
    if (points.size() > 1) {
        rotation = angle_degrees(center, points[1]);
        half_width = std::max(distance(center, points[1]), 1.0);
    }
    if (points.size() > 2) half_height = std::max(distance(center, points[2]), 0.01);
}

// Only the centre moves; the corners follow because they are recomputed from it on each call.
void RotatedRectangle::translate(double bar_delta, double price_delta) {
    center_bar += bar_delta;
    center_price += price_delta;
}

void RotatedRectangle::render(RenderContext& context, bool) const {
    const auto corner = corners();
    std::array<ScreenPoint, 4> vertices;
    for (std::size_t i = 0; i < corner.size(); ++i) vertices[i] = to_screen(context, corner[i]);
    // The fill colour is built on every render but passed only when fill is on.
    const std::string fill_color = translucent_fill_color(data_.color.stroke, fill_opacity);
    draw_polygon(context, data_, vertices, true, fill ? &fill_color : nullptr);
}

std::optional<TextAnchor> RotatedRectangle::text_anchor(const RenderContext& context) const {
    return points_box_text_anchor(data_, context, corners());
}

void RotatedRectangle::visit_fields(FieldVisitor& out) {
    out.anchor("center_bar", center_bar)
        .anchor("center_price", center_price)
        .anchor("half_width", half_width)
        .anchor("half_height", half_height)
        .anchor("rotation", rotation)
        .field("fill", fill)
        .field("fill_opacity", fill_opacity);
}

}  // namespace mirovak
