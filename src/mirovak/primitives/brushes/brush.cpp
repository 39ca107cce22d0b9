/*
 * Creates a brush stroke that keeps all the given points, with both the record width and
 * brush_size set to 3.
 */
#include "mirovak/primitives/brushes/brush.hpp"

namespace mirovak {

std::unique_ptr<Primitive> Brush::create(std::span<const PrimitivePoint> points,
                                         std::string_view color) {
    auto brush = std::make_unique<Brush>(factory_data(color, 3.0), points);
    // Set after construction because FreehandTool starts brush_size at 0.
    brush->brush_size = 3.0;
    return brush;
}

void Brush::visit_fields(FieldVisitor& out) {
    out.anchors("points", anchors);
    out.field("brush_size", brush_size);
}

}  // namespace mirovak
