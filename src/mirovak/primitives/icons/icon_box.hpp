#pragma once
// IconTool<Tool>: the box shared by the image and the emoji, centred on a chart
// point with a half-width in bars and a half-height in price units, so it
// scales with the chart's zoom. Points are the centre and the corner
// (centre + radii); moving the tool moves the centre only.

#include <cmath>
#include <optional>
#include <vector>

#include "mirovak/primitives/primitive_base.hpp"

namespace mirovak {

// The box in pixels: centre and half-sizes (never negative).
struct IconBox {
    double center_x;
    double center_y;
    double radius_x;
    double radius_y;
};

template <typename Tool>
class IconTool : public PrimitiveBase<Tool> {
public:
    static constexpr PrimitiveKind tool_kind = PrimitiveKind::Annotations;

    double center_bar = 0.0;
    double center_price = 100.0;
    double radius_bars = 5.0;
    double radius_price = 50.0;

    explicit IconTool(PrimitiveData data) : PrimitiveBase<Tool>(std::move(data)) {}

    std::vector<PrimitivePoint> points() const override {
        return {{center_bar, center_price},
                {center_bar + radius_bars, center_price + radius_price}};
    }

    // The first pair becomes the centre; a second sets the radii from its
    // distance to the new centre, at least 0.5 bar and 1 price unit (fmax
    // also turns a NaN distance into the minimum).
    void set_points(std::span<const PrimitivePoint> points) override {
        if (points.empty()) return;
        center_bar = points[0].bar;
        center_price = points[0].price;
        if (points.size() < 2) return;
        radius_bars = std::fmax(std::abs(points[1].bar - center_bar), 0.5);
        radius_price = std::fmax(std::abs(points[1].price - center_price), 1.0);
    }

    void translate(double bar_delta, double price_delta) override {
        center_bar += bar_delta;
        center_price += price_delta;
    }

    std::optional<TextAnchor> text_anchor(const RenderContext&) const override {
        return std::nullopt;
    }

    IconBox box(const RenderContext& context) const {
        const double center_x = context.bar_to_x(center_bar);
        const double center_y = context.price_to_y(center_price);
        return {center_x, center_y, std::abs(context.bar_to_x(center_bar + radius_bars) - center_x),
                std::abs(context.price_to_y(center_price + radius_price) - center_y)};
    }

protected:
    void visit_box(FieldVisitor& out) {
        out.anchor("center_bar", center_bar)
            .anchor("center_price", center_price)
            .anchor("radius_bars", radius_bars)
            .anchor("radius_price", radius_price);
    }
};

}  // namespace mirovak
