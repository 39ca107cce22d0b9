/*
 * Implements the speed/resistance fan through render_fib_fan, with extension always on and the
 * tool's reverse flag. create fills in missing points with a (20, 10) offset, and visit_fields
 * writes the points, levels, label flag and reverse.
 */
#include "mirovak/primitives/fibonacci/fib_speed_resistance.hpp"

#include "mirovak/primitives/fibonacci/fib_drawing.hpp"
#include "mirovak/primitives/point_completion.hpp"

namespace mirovak {

std::unique_ptr<Primitive> FibSpeedResistance::create(std::span<const PrimitivePoint> points,
                                                      std::string_view color) {
    return std::make_unique<FibSpeedResistance>(factory_data(color, 1.0),
                                                two_anchors(points, {20, 10}));
}

void FibSpeedResistance::render(RenderContext& context, bool) const {
    // Unlike the plain fan, extension is fixed on here and only reverse is configurable.
    render_fib_fan(context, data_, p1(), p2(), levels, reverse, true);
}

void FibSpeedResistance::visit_fields(FieldVisitor& out) {
    visit_points(out);
    out.field("levels", levels).field("show_labels", show_labels).field("reverse", reverse);
}

}  // namespace mirovak
