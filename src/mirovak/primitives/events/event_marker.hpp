#pragma once
// What the event markers share.
//
//   MarkerPen           draws glyph parts in the record's stroke colour: it
//                       sets the colours, the width and a solid line once, then
//                       snaps every vertex and centre it is given
//   marker_label_anchor the label anchor at an anchor point, moved vertically
//                       by an offset the marker computes from the label's font
//   PointEvent<Tool>    a marker anchored at one point (`bar`, `price`)

#include <array>
#include <initializer_list>
#include <optional>
#include <string_view>
#include <utility>

#include "mirovak/primitives/primitive_base.hpp"
#include "mirovak/primitives/snapping.hpp"
#include "mirovak/primitives/text_anchors.hpp"

namespace mirovak {

struct MarkerVertex {
    double x;
    double y;
};

enum class Paint : std::uint8_t { fill, stroke };

class MarkerPen {
public:
    // Sets the stroke and fill colour to the record's stroke colour, the
    // stroke width to `width` and a solid line.
    MarkerPen(RenderContext& context, const PrimitiveData& data, double width);

    RenderContext& context() noexcept { return context_; }
    double snap(double value) const noexcept { return crisp_(value); }

    // A closed polygon.
    void polygon(std::initializer_list<MarkerVertex> vertices, Paint paint = Paint::fill);
    void polygon(std::span<const MarkerVertex> vertices, Paint paint = Paint::fill);
    // An open line through the vertices, stroked.
    void polyline(std::initializer_list<MarkerVertex> vertices);
    // Separate segments (x1, y1, x2, y2) as one stroked path.
    void segments(std::initializer_list<std::array<double, 4>> segments);
    // An X of the given half-size, stroked.
    void x_mark(double x, double y, double half);
    void circle(double x, double y, double radius, Paint paint);
    void box(double left, double top, double width, double height, Paint paint = Paint::fill);
    // Text in `color` and `font`; the position is not snapped.
    void text(std::string_view content, double x, double y, std::string_view font,
              std::string_view color);

private:
    void paint_path(Paint paint);

    RenderContext& context_;
    PixelSnapper crisp_;
};

// An anchor at the screen position of `point`, y moved by offset(text).
template <typename Offset>
std::optional<TextAnchor> marker_label_anchor(const PrimitiveData& data,
                                              const RenderContext& context, PrimitivePoint point,
                                              Offset&& offset) {
    const PrimitiveText* text = label_text(data);
    if (text == nullptr) return std::nullopt;
    return TextAnchor::make(data.color.stroke, context.bar_to_x(point.bar),
                            context.price_to_y(point.price) + offset(*text));
}

template <typename Tool>
class PointEvent : public PrimitiveBase<Tool> {
public:
    static constexpr PrimitiveKind tool_kind = PrimitiveKind::Events;
    static constexpr MissingPointsRule missing_points = MissingPointsRule::Prefix;

    double bar = 0.0;
    double price = 0.0;

    static constexpr auto anchor_fields() {
        return std::array{AnchorField<Tool>{&Tool::bar, &Tool::price}};
    }

    PointEvent(PrimitiveData data, PrimitivePoint point)
        : PrimitiveBase<Tool>(std::move(data)), bar(point.bar), price(point.price) {}

    PrimitivePoint point() const noexcept { return {bar, price}; }

protected:
    // The data record a marker factory starts from, with the marker's own display name.
    static PrimitiveData marker_data(std::string_view display_name, std::string_view color,
                                     double width) {
        return PrimitiveData::make(Tool::type_key, display_name, color, width);
    }

    void visit_point(FieldVisitor& out) { out.anchor("bar", bar).anchor("price", price); }
};

}  // namespace mirovak
