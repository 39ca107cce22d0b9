/*
 * Adds each shape tool type to a factory table, one add call per type: rectangle, circle, ellipse,
 * triangle, arc, polyline, path, rotated rectangle, curve and double curve. The function keeps no
 * state. It only forwards each type to FactoryTable::add, and what add does lies with
 * FactoryTable.
 */
#include "mirovak/primitives/family_factories.hpp"
#include "mirovak/primitives/shapes/arc.hpp"
#include "mirovak/primitives/shapes/circle.hpp"
#include "mirovak/primitives/shapes/curve.hpp"
#include "mirovak/primitives/shapes/double_curve.hpp"
#include "mirovak/primitives/shapes/ellipse.hpp"
#include "mirovak/primitives/shapes/path.hpp"
#include "mirovak/primitives/shapes/polyline.hpp"
#include "mirovak/primitives/shapes/rectangle.hpp"
#include "mirovak/primitives/shapes/rotated_rectangle.hpp"
#include "mirovak/primitives/shapes/triangle.hpp"

namespace mirovak {

void register_shape_factories(FactoryTable& table) {
    table.add<Rectangle>();
    table.add<Circle>();
    table.add<Ellipse>();
    table.add<Triangle>();
    table.add<Arc>();
    table.add<Polyline>();
    table.add<PathTool>();
    table.add<RotatedRectangle>();
    table.add<Curve>();
    table.add<DoubleCurve>();
}

}  // namespace mirovak
