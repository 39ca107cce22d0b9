#include "mirovak/primitives/family_factories.hpp"

namespace mirovak {

// Factories of this family, added with table.add<Tool>() as each tool is built:
// gann_box, gann_square_fixed, gann_square, gann_fan.
// Until then these types are registered without a factory and create nothing.
void register_gann_factories(FactoryTable& table) { (void)table; }

}  // namespace mirovak
