/*
 * Implements the callout: a leader line from the spot (bar1, price1) to a filled, outlined bubble
 * centred on (bar2, price2), with white text inside it. render and text_anchor both take the box
 * from bubble_size, so the drawn bubble and the label's inner edges agree on width.
 */
#include "mirovak/primitives/annotations/callout.hpp"

#include <cmath>

#include "mirovak/primitives/annotations/annotation_record.hpp"
#include "mirovak/primitives/stroke.hpp"
#include "mirovak/primitives/text_anchors.hpp"

namespace mirovak {

std::unique_ptr<Primitive> Callout::create(std::span<const PrimitivePoint> points,
                                           std::string_view color) {
    const PrimitivePoint spot = first_point_or_origin(points);
    const PrimitivePoint box =
        points.size() > 1 ? points[1] : PrimitivePoint{spot.bar + 5, spot.price + 10};
    return std::make_unique<Callout>(annotation_data(factory_data(color, 1.0), "Callout"),
                                     std::pair{spot, box});
}

std::pair<double, double> Callout::bubble_size() const noexcept {
    // With a text, each side is the larger of the set size and the measured label plus
    // bubble_inset on both sides: a 120 px wide label gives max(100, 130) = 130.
    if (!data_.text) return {bubble_width, bubble_height};
    return {std::fmax(bubble_width, label_width(*data_.text) + 2 * bubble_inset),
            std::fmax(bubble_height, label_height(*data_.text) + 2 * bubble_inset)};
}

void Callout::render(RenderContext& context, bool) const {
    const PixelSnapper crisp(context.dpr());
    const double x1 = context.bar_to_x(bar1);
    const double y1 = context.price_to_y(price1);
    const double x2 = context.bar_to_x(bar2);
    const double y2 = context.price_to_y(price2);
    context.set_stroke_color(data_.color.stroke);
    context.set_stroke_width(data_.width);
    // The line goes first, so the bubble filled afterwards covers its end at the box centre.
    stroke_segment(context, crisp, x1, y1, x2, y2);
    // The stroke colour with CC appended, the same alpha-suffix form as the anchored text's 40.
    context.set_fill_color(data_.color.stroke + "CC");
    const auto [width, height] = bubble_size();
    // Only the corner is snapped; width and height are used as computed.
    const double left = crisp(x2 - width / 2);
    const double top = crisp(y2 - height / 2);
    context.fill_rect(left, top, width, height);
    context.stroke_rect(left, top, width, height);
}

std::optional<TextAnchor> Callout::text_anchor(const RenderContext& context) const {
    if (!data_.text) return std::nullopt;
    const double centre = context.bar_to_x(bar2);
    // For a 130 px wide bubble this is 60, so Start puts the anchor 60 px left of the centre.
    const double inner_half = bubble_size().first / 2 - bubble_inset;
    const double x = data_.text->h_align == TextAlign::Start ? centre - inner_half
                     : data_.text->h_align == TextAlign::End ? centre + inner_half
                                                             : centre;
    return TextAnchor::make("#FFFFFF", x, context.price_to_y(price2));
}

void Callout::visit_fields(FieldVisitor& out) {
    visit_points(out);
    out.field("text", text).field("bubble_width", bubble_width).field("bubble_height", bubble_height);
}

}  // namespace mirovak
