/*
 * Strokes a segment between two anchors and fills a triangular head at the end, at the start, or
 * at both, as the flags ask. Its label sits at the midpoint, pushed out along the segment's normal
 * and turned to the segment's angle. create decides the two anchors from however many points it is
 * given.
 */
#include "mirovak/primitives/arrows/arrow_line.hpp"

#include <cmath>

#include "mirovak/primitives/screen_path.hpp"
#include "mirovak/primitives/stroke.hpp"

namespace mirovak {
namespace {

// A head with its tip at `tip`, reaching `length` back against the unit
// direction (ux, uy) and `half_width` to either side of it.
void fill_head(RenderContext& context, const PixelSnapper& crisp, ScreenPoint tip, double ux,
               double uy, double length, double half_width) {
    context.begin_path();
    context.move_to(crisp(tip.x), crisp(tip.y));
    // The base corners lie length back from the tip along the direction, then half_width out along
    // the perpendicular (-uy, ux) in each direction; with tip (100, 0), direction (1, 0), length
    // 12 and half width 4.8 they are (88, 4.8) and (88, -4.8).
    context.line_to(crisp(tip.x - ux * length - uy * half_width),
                    crisp(tip.y - uy * length + ux * half_width));
    context.line_to(crisp(tip.x - ux * length + uy * half_width),
                    crisp(tip.y - uy * length - ux * half_width));
    context.close_path();
    context.fill();
}

}  // namespace

std::unique_ptr<Primitive> ArrowLine::create(std::span<const PrimitivePoint> points,
                                             std::string_view color) {
    std::pair<PrimitivePoint, PrimitivePoint> ends{{0, 0}, {10, 0}};
    if (points.size() == 1) ends = {points[0], {points[0].bar + 10, points[0].price}};
    // Points after the second are ignored.
    if (points.size() >= 2) ends = {points[0], points[1]};
    return std::make_unique<ArrowLine>(factory_data(color, 2.0), ends);
}

void ArrowLine::render(RenderContext& context, bool) const {
    const PixelSnapper crisp(context.dpr());
    const ScreenPoint start = to_screen(context, p1());
    const ScreenPoint end = to_screen(context, p2());
    stroke_styled_segment(context, data_, crisp, start.x, start.y, end.x, end.y);

    const auto unit = unit_direction(end.x - start.x, end.y - start.y);
    // A segment that is zero length on screen still gets its line stroked but gets no heads.
    if (!unit) return;
    const auto [ux, uy] = *unit;
    // With the default size of 12, the head is 12 px long and 9.6 px wide at its base.
    const double half_width = 0.4 * arrow_size;
    context.set_fill_color(data_.color.stroke);
    if (arrow_end) fill_head(context, crisp, end, ux, uy, arrow_size, half_width);
    // The start's head points backwards; its sides come in the same turning order.
    if (arrow_start) fill_head(context, crisp, start, -ux, -uy, arrow_size, -half_width);
}

std::optional<TextAnchor> ArrowLine::text_anchor(const RenderContext& context) const {
    const PrimitiveText* text = label_text(data_);
    if (text == nullptr) return std::nullopt;
    const ScreenPoint start = to_screen(context, p1());
    const ScreenPoint end = to_screen(context, p2());
    const double dx = end.x - start.x;
    const double dy = end.y - start.y;
    // A segment of no length has no direction: its label goes straight up or down.
    const ScreenPoint normal = unit_normal(dx, dy, 0.0);
    // The distance is half the font size plus 10 px, which is 16 px for a 12 px font; align_offset
    // applies it according to the vertical alignment.
    const double offset = align_offset(text->v_align, 0.5 * text->font_size + 10);
    const ScreenPoint middle = midpoint(start, end);
    // atan2 works in screen space, where y grows downwards, so a segment running down and to the
    // right gets a positive angle.
    return TextAnchor::with_rotation(data_.color.stroke, middle.x + normal.x * offset,
                                     middle.y + normal.y * offset, std::atan2(dy, dx));
}

void ArrowLine::visit_fields(FieldVisitor& out) {
    visit_points(out);
    // The points are visited first, then the three head settings.
    out.field("arrow_start", arrow_start).field("arrow_end", arrow_end).field("arrow_size", arrow_size);
}

}  // namespace mirovak
