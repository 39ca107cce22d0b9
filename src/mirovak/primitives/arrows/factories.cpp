#include "mirovak/primitives/family_factories.hpp"

namespace mirovak {

// Factories of this family, added with table.add<Tool>() as each tool is built:
// arrow_marker, arrow_line, arrow_up, arrow_down.
// Until then these types are registered without a factory and create nothing.
void register_arrow_factories(FactoryTable& table) { (void)table; }

}  // namespace mirovak
