/*
 * Builds and draws a supply or demand zone between two anchors. create fills the anchors from up
 * to two points, render fills and outlines the box with an alpha taken from zone_action_info and
 * strength, adding a count badge when test_count is above zero, and text_anchor puts the label
 * just right of bar1 at the zone's middle price. The anchors are mapped through anchor_fields,
 * pairing bar1 with price_high and bar2 with price_low.
 */
#include "mirovak/primitives/events/zone_event.hpp"

#include <cmath>
#include <string>

namespace mirovak {

std::unique_ptr<Primitive> ZoneEvent::create(std::span<const PrimitivePoint> points,
                                             std::string_view color) {
    // The zone has no point constructor, so the anchors are set on the built tool; without points
    // the class defaults are kept.
    auto tool = std::make_unique<ZoneEvent>(PrimitiveData::make(type_key, "Supply Zone", color, 1.0));
    if (!points.empty()) {
        tool->bar1 = points[0].bar;
        tool->price_high = points[0].price;
    }
    // When a second point is missing, the far corner is placed from the first point: point (50,
    // 200) gives bar2 = 60 and price_low = 190.
    tool->bar2 = points.size() > 1 ? points[1].bar : tool->bar1 + 10.0;
    tool->price_low = points.size() > 1 ? points[1].price : tool->price_high - 10.0;
    return tool;
}

void ZoneEvent::render(RenderContext& context, bool) const {
    static constexpr double broken_dash[] = {4.0, 4.0};
    MarkerPen pen(context, data_, data_.width);
    const ZoneActionInfo& info = zone_action_info(action);
    const double x1 = context.bar_to_x(bar1);
    const double x2 = context.bar_to_x(bar2);
    const double y_high = context.price_to_y(price_high);
    const double y_low = context.price_to_y(price_low);
    // min and max let the anchors be in either order; the box is always drawn from its top-left
    // corner with non-negative size.
    const double left = pen.snap(std::fmin(x1, x2));
    const double right = pen.snap(std::fmax(x1, x2));
    const double top = pen.snap(std::fmin(y_high, y_low));
    const double bottom = pen.snap(std::fmax(y_high, y_low));
    // The fill uses base_alpha × strength and the outline is 0.3 more opaque than the fill.
    const double alpha = info.base_alpha * strength;

    context.set_global_alpha(alpha);
    context.fill_rect(left, top, right - left, bottom - top);
    context.set_global_alpha(alpha + 0.3);
    if (info.dashed) {
        // save and restore limit the dash pattern to this outline, so later strokes stay solid.
        context.save();
        context.set_line_dash(broken_dash);
        context.stroke_rect(left, top, right - left, bottom - top);
        context.restore();
    } else {
        context.stroke_rect(left, top, right - left, bottom - top);
    }
    context.set_global_alpha(1.0);

    if (test_count > 0) {
        // A badge in the top right corner, 4 px in, grown to hold the number
        // (digits 6 px wide at 10 px) with 2 px to spare.
        const std::string count = std::to_string(test_count);
        const double half_text = 3.0 * static_cast<double>(count.size());
        // The badge keeps a radius of at least 8; a count of 123 gives a half_text of 9 and a
        // radius of 11.
        const double radius = std::fmax(8.0, half_text + 2.0);
        const double centre_x = right - 4.0 - radius;
        const double centre_y = top + 4.0 + radius;
        pen.circle(centre_x, centre_y, radius, Paint::fill);
        pen.text(count, centre_x - half_text, centre_y + 3.0, "10px sans-serif", "#FFFFFF");
    }
}

std::optional<TextAnchor> ZoneEvent::text_anchor(const RenderContext& context) const {
    const PrimitiveText* text = label_text(data_);
    if (text == nullptr) return std::nullopt;
    // The label follows bar1, not the left edge, so it sits at whichever side bar1 is on.
    return TextAnchor::make(data_.color.stroke, context.bar_to_x(bar1) + 5.0,
                            context.price_to_y((price_high + price_low) / 2));
}

void ZoneEvent::visit_fields(FieldVisitor& out) {
    // The four values are declared as anchors, so they are set by the zone's two draggable points
    // and not edited as plain fields.
    out.anchor("bar1", bar1)
        .anchor("bar2", bar2)
        .anchor("price_high", price_high)
        .anchor("price_low", price_low)
        .choice("zone_type", zone_type, zone_type_name)
        .choice("action", action, info_name<zone_action_info>)
        .field("strength", strength)
        .field("test_count", test_count);
}

}  // namespace mirovak
