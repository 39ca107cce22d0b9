/*
 * Draws a signpost as a five-cornered arrow box that runs 40 px from its anchor in one of four
 * directions, and places its label on the same side just past the tip. create gives the record the
 * text "Signpost", and render builds the box from the direction and the anchor's screen position.
 * text_anchor reads the same direction, using direction_step for the vertical cases. visit_fields
 * exposes the point, the host-side text and the direction, with each direction shown by its
 * signpost_direction_name.
 */
#include "mirovak/primitives/annotations/signpost.hpp"

#include "mirovak/primitives/annotations/annotation_record.hpp"
#include "mirovak/primitives/marker_drawing.hpp"
#include "mirovak/primitives/text_anchors.hpp"

namespace mirovak {
namespace {

// Unit step in the signpost's direction, in pixels (y grows downwards).
ScreenPoint direction_step(SignpostDirection direction) noexcept {
    // Only the y component is read, in text_anchor, to push Up labels above and Down labels below.
    switch (direction) {
        case SignpostDirection::Right: return {1, 0};
        case SignpostDirection::Left: return {-1, 0};
        case SignpostDirection::Up: return {0, -1};
        case SignpostDirection::Down: return {0, 1};
    }
    // Reached only for a value outside the four enumerators; such a value steps like Right.
    return {1, 0};
}

}  // namespace

std::string_view signpost_direction_name(SignpostDirection direction) noexcept {
    switch (direction) {
        case SignpostDirection::Right: return "Right";
        case SignpostDirection::Left: return "Left";
        case SignpostDirection::Up: return "Up";
        case SignpostDirection::Down: return "Down";
    }
    // A value outside the enumerators is named as Right, matching direction_step's fallback.
    return "Right";
}

// Because the record starts out with a text, a new signpost gets a label anchor from its first
// render.
std::unique_ptr<Primitive> Signpost::create(std::span<const PrimitivePoint> points,
                                            std::string_view color) {
    return std::make_unique<Signpost>(annotation_data(factory_data(color, 1.0), "Signpost"),
                                      first_point_or_origin(points));
}

// The box is 20 px across, and its back edge passes through the point; for Right at (100, 50) the
// corners are (100, 40), (130, 40), (140, 50), (130, 60), (100, 60).
void Signpost::render(RenderContext& context, bool) const {
    const PixelSnapper crisp(context.dpr());
    const auto [x, y] = to_screen(context, point());
    std::array<ScreenPoint, 5> box;
    switch (direction) {
        case SignpostDirection::Right:
            box = {{{x, y - 10}, {x + 30, y - 10}, {x + 40, y}, {x + 30, y + 10}, {x, y + 10}}};
            break;
        case SignpostDirection::Left:
            box = {{{x, y - 10}, {x - 30, y - 10}, {x - 40, y}, {x - 30, y + 10}, {x, y + 10}}};
            break;
        case SignpostDirection::Up:
            box = {{{x - 10, y}, {x - 10, y - 30}, {x, y - 40}, {x + 10, y - 30}, {x + 10, y}}};
            break;
        case SignpostDirection::Down:
            box = {{{x - 10, y}, {x - 10, y + 30}, {x, y + 40}, {x + 10, y + 30}, {x + 10, y}}};
            break;
    }
    begin_marker(context, data_);
    fill_and_stroke_polygon(context, crisp, box);
}

std::optional<TextAnchor> Signpost::text_anchor(const RenderContext& context) const {
    if (!data_.text) return std::nullopt;
    const PrimitiveText& text = *data_.text;
    // For Right and Left the label sits on the point's own y, which is the box's middle line, so
    // only the vertical cases use step.
    const ScreenPoint step = direction_step(direction);
    // The words start past the arrow's tip (40 px out) whatever their alignment.
    const double x = context.bar_to_x(bar);
    const double y = context.price_to_y(price);
    const double width = label_width(text);
    switch (direction) {
        case SignpostDirection::Right:
            // The label's left edge is 45 px right of the point, 5 px beyond the tip;
            // anchor_x_for_left turns that left edge into the anchor x for the text's alignment.
            return TextAnchor::make(data_.color.stroke, anchor_x_for_left(text.h_align, x + 45, width), y);
        case SignpostDirection::Left:
            // Mirrored: the label's right edge ends 45 px left of the point, so its left edge is
            // width further out.
            return TextAnchor::make(data_.color.stroke, anchor_x_for_left(text.h_align, x - 45 - width, width),
                                    y);
        case SignpostDirection::Up:
        case SignpostDirection::Down:
            break;
    }
    // Up and Down centre the label on x and move its middle 45 px plus half its height away; for
    // Down with a 14 px label that is y + 52.
    return TextAnchor::make(data_.color.stroke, anchor_x_for_left(text.h_align, x - width / 2, width),
                            y + step.y * (45 + label_height(text) / 2));
}

// The "text" field is the member kept for hosts, not the record text that text_anchor reads.
void Signpost::visit_fields(FieldVisitor& out) {
    visit_point(out);
    out.field("text", text).choice("direction", direction, signpost_direction_name);
}

}  // namespace mirovak
