/*
 * Builds and draws a pattern-match badge. create anchors it at the first point and gives it a span
 * of the 20 bars that end there. translate moves the point and the span together. render draws a
 * box whose alpha follows confidence, then a white mark chosen by the pattern's group, and
 * text_anchor puts the label on the side given by that group.
 */
#include "mirovak/primitives/events/pattern_match.hpp"

namespace mirovak {

std::unique_ptr<Primitive> PatternMatch::create(std::span<const PrimitivePoint> points,
                                                std::string_view color) {
    const PrimitivePoint point = first_point_or_origin(points);
    auto tool = std::make_unique<PatternMatch>(marker_data("Custom Pattern", color, 2.0), point);
    // A point at bar 50 gives a span from bar 30 to bar 50.
    tool->start_bar = point.bar - 20.0;
    tool->end_bar = point.bar;
    return tool;
}

void PatternMatch::translate(double bar_delta, double price_delta) {
    PointEvent::translate(bar_delta, price_delta);
    // Moving the span as well keeps start_bar and end_bar in line with the badge when it is
    // dragged.
    start_bar += bar_delta;
    end_bar += bar_delta;
}

void PatternMatch::render(RenderContext& context, bool) const {
    MarkerPen pen(context, data_, data_.width);
    const double x = context.bar_to_x(bar);
    const double y = context.price_to_y(price);
    // Confidence 0 draws the box at half opacity and confidence 1 draws it fully opaque.
    context.set_global_alpha(0.5 + 0.5 * confidence);
    // The box is 1.5 × size wide and size tall, centred on the point; the default size of 16 gives
    // 24 × 16 px.
    pen.box(x - 0.75 * size, y - size / 2, 1.5 * size, size);
    // The fill turns white and alpha is reset before the mark is drawn, so the mark stays opaque
    // against the box.
    context.set_fill_color("#FFFFFF");
    context.set_global_alpha(1.0);
    switch (pattern_info(pattern_type).group) {
        case PatternGroup::bearish:
            pen.polygon({{x - 4.0, y - 2.0}, {x + 4.0, y - 2.0}, {x, y + 4.0}});
            break;
        case PatternGroup::bullish:
            pen.polygon({{x - 4.0, y + 2.0}, {x + 4.0, y + 2.0}, {x, y - 4.0}});
            break;
        case PatternGroup::neutral: pen.circle(x, y, 3.0, Paint::fill); break;
    }
}

std::optional<TextAnchor> PatternMatch::text_anchor(const RenderContext& context) const {
    const bool bullish = pattern_info(pattern_type).group == PatternGroup::bullish;
    // Half the font size plus size, so 16 with a 12 px font gives 22; bullish patterns take the
    // positive sign, the same sign the other events use for labels below.
    return marker_label_anchor(data_, context, point(), [this, bullish](const PrimitiveText& text) {
        const double distance = 0.5 * text.font_size + size;
        return bullish ? distance : -distance;
    });
}

void PatternMatch::visit_fields(FieldVisitor& out) {
    visit_point(out);
    out.field("start_bar", start_bar)
        .field("end_bar", end_bar)
        .choice("pattern_type", pattern_type, info_name<pattern_info>)
        .field("confidence", confidence)
        .field("size", size);
}

}  // namespace mirovak
