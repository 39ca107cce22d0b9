/*
 * Builds, edits and draws a circular arc whose centre is a bar and price, whose radius is counted
 * in bars and whose angles are kept in degrees. set_points fills the geometry from dragged anchors
 * and turns the third anchor into an angle. render converts the radius to pixels along the bar
 * axis only and passes radians to the context's arc.
 */
#include "mirovak/primitives/shapes/arc.hpp"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "mirovak/primitives/stroke.hpp"
#include "mirovak/primitives/text_anchors.hpp"

namespace mirovak {
namespace {

constexpr double radians_per_degree = std::numbers::pi / 180.0;
constexpr double degrees_per_radian = 180.0 / std::numbers::pi;

// Direction from the centre to `point` in degrees, within 0 .. 360.
double direction_degrees(PrimitivePoint center, PrimitivePoint point) {
    // atan2 works in bar and price units: for centre (10, 100) and point (10, 90) it gives -90,
    // which is reported as 270.
    const double degrees =
        std::atan2(point.price - center.price, point.bar - center.bar) * degrees_per_radian;
    return degrees < 0 ? degrees + 360.0 : degrees;
}

double bar_radius(PrimitivePoint center, PrimitivePoint point) {
    // Only the horizontal distance counts, so a point straight above or below the centre still
    // yields a radius of 1 bar.
    return std::max(std::abs(point.bar - center.bar), 1.0);
}

}  // namespace

std::unique_ptr<Primitive> Arc::create(std::span<const PrimitivePoint> points,
                                       std::string_view color) {
    auto arc = std::make_unique<Arc>(factory_data(color, 2.0));
    // This is set before set_points so that, with no points, the centre stays at bar 0, price 100.
    arc->center_price = 100.0;
    arc->set_points(points);
    return arc;
}

std::vector<PrimitivePoint> Arc::points() const {
    return {{center_bar, center_price},
            {center_bar + radius_bars * std::cos(start_angle * radians_per_degree), center_price},
            {center_bar + radius_bars * std::cos(end_angle * radians_per_degree), center_price}};
}

void Arc::set_points(std::span<const PrimitivePoint> points) {
    if (points.empty()) return;
    center_bar = points[0].bar;
    center_price = points[0].price;
    const PrimitivePoint center{center_bar, center_price};
    if (points.size() > 1) {
        radius_bars = bar_radius(center, points[1]);
        // Placing the radius anchor restarts the arc at angle 0.
        start_angle = 0.0;
    }
    if (points.size() > 2) end_angle = direction_degrees(center, points[2]);
}

void Arc::translate(double bar_delta, double price_delta) {
    center_bar += bar_delta;
    center_price += price_delta;
}

void Arc::render(RenderContext& context, bool) const {
    const double center_x = context.bar_to_x(center_bar);
    const double center_y = context.price_to_y(center_price);
    // This is the pixel length of radius_bars along x, taken as an absolute value so that a
    // leftward mapping still gives a positive radius; the price scale plays no part.
    const double radius = std::abs(context.bar_to_x(center_bar + radius_bars) - center_x);
    begin_stroke(context, data_);
    context.begin_path();
    context.arc(center_x, center_y, radius, start_angle * radians_per_degree,
                end_angle * radians_per_degree);
    context.stroke();
    end_stroke(context);
}

std::optional<TextAnchor> Arc::text_anchor(const RenderContext& context) const {
    if (label_text(data_) == nullptr) return std::nullopt;
    return TextAnchor::make(data_.color.stroke, context.bar_to_x(center_bar),
                            context.price_to_y(center_price));
}

void Arc::visit_fields(FieldVisitor& out) {
    out.anchor("center_bar", center_bar)
        .anchor("center_price", center_price)
        .anchor("radius_bars", radius_bars)
        .anchor("start_angle", start_angle)
        .anchor("end_angle", end_angle);
}

}  // namespace mirovak
