#include "mirovak/primitives/volume/anchored_vwap.hpp"

#include <array>
#include <numbers>

#include "mirovak/primitives/stroke.hpp"

namespace mirovak {

namespace {

// The line's own dash table: the short patterns scale with the device pixel
// ratio. Solid is the empty pattern.
std::array<double, 2> vwap_dash(PrimitiveLineStyle style, double dpr) {
    switch (style) {
        case PrimitiveLineStyle::solid: return {};
        case PrimitiveLineStyle::dotted: return {2.0 * dpr, 3.0 * dpr};
        case PrimitiveLineStyle::dashed: return {10.0 * dpr, 5.0 * dpr};
        case PrimitiveLineStyle::largedashed: return {12.0, 6.0};
        case PrimitiveLineStyle::sparsedotted: return {2.0, 8.0};
    }
    return {};
}

}  // namespace

std::unique_ptr<Primitive> AnchoredVwap::create(std::span<const PrimitivePoint> points,
                                                std::string_view color) {
    auto tool = std::make_unique<AnchoredVwap>(factory_data(color, 2.0));
    if (!points.empty()) {
        tool->anchor_bar = points[0].bar;
        tool->anchor_price = points[0].price;
    }
    return tool;
}

void AnchoredVwap::render(RenderContext& context, bool) const {
    const PixelSnapper crisp(context.dpr());
    const double dpr = crisp.dpr();
    const double width = context.chart_width();
    const double x = context.bar_to_x(anchor_bar);
    const double y = context.price_to_y(anchor_price);

    context.set_stroke_color(data_.color.stroke);
    context.set_stroke_width(data_.width);
    const std::array<double, 2> dash = vwap_dash(data_.style, dpr);
    context.set_line_dash(std::span<const double>(dash).first(
        data_.style == PrimitiveLineStyle::solid ? 0 : dash.size()));
    stroke_segment(context, crisp, x, y, width, y);
    end_stroke(context);

    context.set_fill_color(data_.color.stroke);
    context.begin_path();
    context.arc(x, y, 4.0 * dpr, 0.0, 2.0 * std::numbers::pi);
    context.fill();

    if (show_bands) {
        // The distance is in price units: the tool has no deviation to scale it by.
        const double offset = band_multiplier * 10.0;
        context.set_global_alpha(0.3);
        for (const double price : {anchor_price + offset, anchor_price - offset}) {
            const double band_y = context.price_to_y(price);
            stroke_segment(context, crisp, x, band_y, width, band_y);
        }
        context.set_global_alpha(1.0);
    }
}

void AnchoredVwap::visit_fields(FieldVisitor& out) {
    out.anchor("anchor_bar", anchor_bar)
        .anchor("anchor_price", anchor_price)
        .field("show_bands", show_bands)
        .field("band_multiplier", band_multiplier);
}

}  // namespace mirovak
