/*
 * Works out where a drawing's label goes, in pixels, from its text settings and geometry. Each
 * anchor function first asks label_text and returns nothing when there is no text, then picks a
 * position from h_align and v_align. The position lies along a segment with a perpendicular
 * offset, across a horizontal line, or inside a box. points_box_text_anchor reduces any set of
 * points to a pixel box and defers to box_text_anchor.
 */
#include "mirovak/primitives/text_anchors.hpp"

#include <cmath>
#include <limits>
#include <numbers>

namespace mirovak {

const PrimitiveText* label_text(const PrimitiveData& data) noexcept {
    // A missing text record and empty content both count as no label.
    if (!data.text || data.text->content.empty()) return nullptr;
    return &*data.text;
}

double label_width(const PrimitiveText& text) noexcept {
    // Rough width at 0.6 × font size per byte of content: five characters at size 12 give 36.
    return static_cast<double>(text.content.size()) * 0.6 * text.font_size;
}

// Size 12 gives 16.8.
double label_height(const PrimitiveText& text) noexcept { return 1.4 * text.font_size; }

// A value outside the three cases falls back to the left edge.
double anchor_x_for_left(TextAlign align, double left, double width) noexcept {
    switch (align) {
        case TextAlign::Start: return left;
        case TextAlign::Center: return left + width / 2;
        case TextAlign::End: return left + width;
    }
    return left;
}

// Start gives the negative offset, End the positive one and Center none.
double align_offset(TextAlign align, double distance) noexcept {
    switch (align) {
        case TextAlign::Start: return -distance;
        case TextAlign::Center: return 0.0;
        case TextAlign::End: return distance;
    }
    return 0.0;
}

double upright_rotation(double dx, double dy) noexcept {
    double rotation = std::atan2(dy, dx);
    // Folds the angle into [-pi/2, pi/2] so text never reads upside down: a leftward segment (dx
    // -1, dy 0) gets 0 instead of pi.
    if (rotation > std::numbers::pi / 2) rotation -= std::numbers::pi;
    if (rotation < -std::numbers::pi / 2) rotation += std::numbers::pi;
    return rotation;
}

ScreenPoint unit_normal(double dx, double dy, double shortest) noexcept {
    const double length = std::sqrt(dx * dx + dy * dy);
    // Segments no longer than `shortest` get (0, -1) instead of being divided by a near-zero
    // length.
    if (length > shortest) return {-dy / length, dx / length};
    return {0.0, -1.0};
}

std::optional<TextAnchor> segment_label_anchor(const PrimitiveData& data, double x1, double y1,
                                               double x2, double y2,
                                               const SegmentLabelRule& rule) {
    const PrimitiveText* text = label_text(data);
    if (text == nullptr) return std::nullopt;

    const double dx = x2 - x1;
    const double dy = y2 - y1;
    const double angle = std::atan2(dy, dx);
    const double rotation = upright_rotation(dx, dy);
    auto [normal_x, normal_y] = unit_normal(dx, dy, 0.001);
    // When upright_rotation has flipped the text, the normal is flipped too, so Start and End keep
    // the same side relative to the text.
    if (std::abs(angle) > std::numbers::pi / 2) {
        normal_x = -normal_x;
        normal_y = -normal_y;
    }

    // Fraction along the segment: Center is the midpoint, while Start and End use the rule's
    // fractions.
    double t = 0.5;
    if (text->h_align == TextAlign::Start) t = rule.start_fraction;
    if (text->h_align == TextAlign::End) t = rule.end_fraction;

    // Start lies on the side opposite the normal, End on its side.
    const double offset = align_offset(text->v_align, text->font_size * 0.5 + rule.offset_base);
    return TextAnchor::with_rotation(data.color.stroke, x1 + dx * t + offset * normal_x,
                                     y1 + dy * t + offset * normal_y, rotation);
}

std::optional<TextAnchor> horizontal_label_anchor(const PrimitiveData& data,
                                                  const RenderContext& context, double left,
                                                  double y) {
    const PrimitiveText* text = label_text(data);
    if (text == nullptr) return std::nullopt;
    const double width = context.chart_width();
    // Centre lies between left and the chart's right edge; Start and End sit 50 pixels in from
    // those edges.
    double x = (left + width) * 0.5;
    if (text->h_align == TextAlign::Start) x = left + 50.0;
    if (text->h_align == TextAlign::End) x = width - 50.0;
    // At font 12 the vertical offset is 14 pixels to either side of y, chosen by v_align.
    return TextAnchor::make(data.color.stroke, x,
                            y + align_offset(text->v_align, text->font_size * 0.5 + 8.0));
}

std::optional<TextAnchor> segment_label_anchor(const PrimitiveData& data,
                                               const RenderContext& context, PrimitivePoint p1,
                                               PrimitivePoint p2, const SegmentLabelRule& rule) {
    // Also checked here so the pixel conversions are skipped when there is no label.
    if (label_text(data) == nullptr) return std::nullopt;
    return segment_label_anchor(data, context.bar_to_x(p1.bar), context.price_to_y(p1.price),
                                context.bar_to_x(p2.bar), context.price_to_y(p2.price), rule);
}

std::optional<TextAnchor> box_text_anchor(const PrimitiveData& data, const PixelBox& box) {
    const PrimitiveText* text = label_text(data);
    if (text == nullptr) return std::nullopt;

    double x = (box.left + box.right) / 2;
    // Start and End sit 10 pixels inside the box edges.
    if (text->h_align == TextAlign::Start) x = box.left + 10;
    if (text->h_align == TextAlign::End) x = box.right - 10;

    double y = (box.top + box.bottom) / 2;
    if (text->v_align == TextAlign::Start) y = box.top + 10 + 0.5 * text->font_size;
    if (text->v_align == TextAlign::End) y = box.bottom - 10 - 0.5 * text->font_size;

    return TextAnchor::make(data.color.stroke, x, y);
}

std::optional<TextAnchor> points_box_text_anchor(const PrimitiveData& data,
                                                 const RenderContext& context,
                                                 std::span<const PrimitivePoint> points) {
    // An empty point list also gives no anchor, since it has no box.
    if (label_text(data) == nullptr || points.empty()) return std::nullopt;
    // fmin/fmax return the number when one argument is NaN; starting from NaN
    // the first number wins.
    constexpr double nan = std::numeric_limits<double>::quiet_NaN();
    double min_bar = nan, max_bar = nan, min_price = nan, max_price = nan;
    for (const PrimitivePoint& point : points) {
        min_bar = std::fmin(min_bar, point.bar);
        max_bar = std::fmax(max_bar, point.bar);
        min_price = std::fmin(min_price, point.price);
        max_price = std::fmax(max_price, point.price);
    }
    // Top comes from the highest price and bottom from the lowest. If every coordinate is NaN, the
    // box is NaN too.
    const PixelBox box{context.bar_to_x(min_bar), context.bar_to_x(max_bar),
                       context.price_to_y(max_price), context.price_to_y(min_price)};
    return box_text_anchor(data, box);
}

}  // namespace mirovak
