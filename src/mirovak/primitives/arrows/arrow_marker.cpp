/*
 * Draws a filled and stroked triangle around one point, aimed up, down, left or right. Its corners
 * come from size alone, so the marker keeps the same pixel size at any zoom. Its label is placed
 * through the marker helper that the vertical arrows also use.
 */
#include "mirovak/primitives/arrows/arrow_marker.hpp"

#include "mirovak/primitives/marker_drawing.hpp"

namespace mirovak {

std::string_view arrow_direction_name(ArrowDirection direction) noexcept {
    switch (direction) {
        case ArrowDirection::Up: return "Up";
        case ArrowDirection::Down: return "Down";
        case ArrowDirection::Left: return "Left";
        case ArrowDirection::Right: return "Right";
    }
    // A value outside the enumerators is named as Up.
    return "Up";
}

std::unique_ptr<Primitive> ArrowMarker::create(std::span<const PrimitivePoint> points,
                                               std::string_view color) {
    return std::make_unique<ArrowMarker>(factory_data(color, 2.0), first_point_or_origin(points));
}

void ArrowMarker::render(RenderContext& context, bool) const {
    const PixelSnapper crisp(context.dpr());
    const auto [x, y] = to_screen(context, point());
    // The tip is half the size from the point and the base is two thirds of the size wide; at size
    // 20, Up runs from y - 10 to y + 10 with its base between x ± 6.67.
    const double half = size / 2;
    const double third = size / 3;
    std::array<ScreenPoint, 3> triangle;
    switch (direction) {
        case ArrowDirection::Up:
            triangle = {{{x, y - half}, {x - third, y + half}, {x + third, y + half}}};
            break;
        case ArrowDirection::Down:
            triangle = {{{x, y + half}, {x - third, y - half}, {x + third, y - half}}};
            break;
        case ArrowDirection::Left:
            triangle = {{{x - half, y}, {x + half, y - third}, {x + half, y + third}}};
            break;
        case ArrowDirection::Right:
            triangle = {{{x + half, y}, {x - half, y - third}, {x - half, y + third}}};
            break;
    }
    begin_marker(context, data_);
    fill_and_stroke_polygon(context, crisp, triangle);
}

std::optional<TextAnchor> ArrowMarker::text_anchor(const RenderContext& context) const {
    // The 20.0 is a fixed value shared with the vertical arrows, so the label distance does not
    // change with size.
    return marker_text_anchor(data_, context, point(), 20.0);
}

void ArrowMarker::visit_fields(FieldVisitor& out) {
    visit_point(out);
    // The direction is offered as a named choice through arrow_direction_name.
    out.choice("direction", direction, arrow_direction_name)
        .field("size", size);
}

}  // namespace mirovak
