#pragma once
// EllipticShape<Tool>: the circle and the ellipse, one shape around a centre
// with its radii in bars and in price units (round on screen only when both
// map to the same pixel length). The tool names its JSON key for the bar
// radius, the least price radius that set_points allows, and its factory.

#include <algorithm>
#include <cmath>
#include <string>

#include "mirovak/primitives/primitive_base.hpp"
#include "mirovak/primitives/shapes/shape_drawing.hpp"

namespace mirovak {

template <typename Tool>
class EllipticShape : public PrimitiveBase<Tool> {
public:
    static constexpr PrimitiveKind tool_kind = PrimitiveKind::Shapes;

    double center_bar = 0.0;
    double center_price = 0.0;
    double radius_bars = 0.0;
    double radius_price = 0.0;
    bool fill = true;
    double fill_opacity = 0.2;

    // The given geometry, filled at opacity 0.2.
    static Tool make(std::string_view color, double center_bar, double center_price,
                     double radius_bars, double radius_price) {
        Tool shape(PrimitiveBase<Tool>::factory_data(color, 2.0));
        shape.center_bar = center_bar;
        shape.center_price = center_price;
        shape.radius_bars = radius_bars;
        shape.radius_price = radius_price;
        return shape;
    }

    explicit EllipticShape(PrimitiveData data) : PrimitiveBase<Tool>(std::move(data)) {}

    // Centre, then the centre moved by both radii.
    std::vector<PrimitivePoint> points() const override {
        return {{center_bar, center_price}, {center_bar + radius_bars, center_price + radius_price}};
    }

    // Item 0 the centre; item 1 the radii, its distances from the centre, at
    // least 1 bar and Tool::least_radius_price.
    void set_points(std::span<const PrimitivePoint> points) override {
        if (points.empty()) return;
        center_bar = points[0].bar;
        center_price = points[0].price;
        if (points.size() > 1) {
            radius_bars = std::max(std::abs(points[1].bar - center_bar), 1.0);
            radius_price = std::max(std::abs(points[1].price - center_price), Tool::least_radius_price);
        }
    }

    void translate(double bar_delta, double price_delta) override {
        center_bar += bar_delta;
        center_price += price_delta;
    }

    void render(RenderContext& context, bool) const override {
        const std::string fill_color = translucent_fill_color(this->data_.color.stroke, fill_opacity);
        draw_ellipse(context, this->data_, screen(context), fill ? &fill_color : nullptr);
    }

    // The box rule over the drawn ellipse's pixel box.
    std::optional<TextAnchor> text_anchor(const RenderContext& context) const override {
        if (label_text(this->data_) == nullptr) return std::nullopt;
        return box_text_anchor(this->data_, screen(context).box());
    }

    void visit_fields(FieldVisitor& out) {
        out.anchor("center_bar", center_bar)
            .anchor("center_price", center_price)
            .anchor(Tool::bar_radius_key, radius_bars)
            .anchor("radius_price", radius_price)
            .field("fill", fill)
            .field("fill_opacity", fill_opacity);
    }

private:
    ScreenEllipse screen(const RenderContext& context) const {
        return map_ellipse(context, {center_bar, center_price}, radius_bars, radius_price);
    }
};

}  // namespace mirovak
