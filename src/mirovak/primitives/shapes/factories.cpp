#include "mirovak/primitives/family_factories.hpp"

namespace mirovak {

// Factories of this family, added with table.add<Tool>() as each tool is built:
// rectangle, circle, ellipse, triangle, arc, polyline, path,
// rotated_rectangle, curve, double_curve.
// Until then these types are registered without a factory and create nothing.
void register_shape_factories(FactoryTable& table) { (void)table; }

}  // namespace mirovak
