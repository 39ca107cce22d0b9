#include "mirovak/primitives/family_factories.hpp"

namespace mirovak {

// Factories of this family, added with table.add<Tool>() as each tool is built:
// elliott_impulse, elliott_correction, elliott_triangle,
// elliott_double_combo, elliott_triple_combo.
// Until then these types are registered without a factory and create nothing.
void register_elliott_factories(FactoryTable& table) { (void)table; }

}  // namespace mirovak
