/*
 * Implements the Fibonacci fan. render hands both points and the levels to render_fib_fan, never
 * reversed, with the tool's own extend flag. text_anchor tilts the box label to follow the p1→p2
 * line.
 */
#include "mirovak/primitives/fibonacci/fib_fan.hpp"

#include <cmath>

#include "mirovak/primitives/fibonacci/fib_drawing.hpp"
#include "mirovak/primitives/mapped_box.hpp"
#include "mirovak/primitives/point_completion.hpp"

namespace mirovak {

std::unique_ptr<Primitive> FibFan::create(std::span<const PrimitivePoint> points,
                                          std::string_view color) {
    return std::make_unique<FibFan>(factory_data(color, 1.0), two_anchors(points, {20, 10}));
}

void FibFan::render(RenderContext& context, bool) const {
    render_fib_fan(context, data_, p1(), p2(), levels, false, extend);
}

std::optional<TextAnchor> FibFan::text_anchor(const RenderContext& context) const {
    auto anchor = box_text_anchor(data_, mapped_box(context, p1(), p2()));
    if (anchor) {
        // The angle uses pixel coordinates, so the label tilts with the line as drawn on screen.
        // When box_text_anchor gives no anchor, no rotation is set.
        anchor->rotation = std::atan2(context.price_to_y(price2) - context.price_to_y(price1),
                                      context.bar_to_x(bar2) - context.bar_to_x(bar1));
    }
    return anchor;
}

void FibFan::visit_fields(FieldVisitor& out) {
    // Writes the two TwoPointTool points before the fan's own fields.
    visit_points(out);
    out.field("levels", levels).field("show_labels", show_labels).field("extend", extend);
}

}  // namespace mirovak
