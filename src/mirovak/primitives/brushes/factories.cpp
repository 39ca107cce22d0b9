#include "mirovak/primitives/family_factories.hpp"

namespace mirovak {

// Factories of this family, added with table.add<Tool>() as each tool is built:
// brush, highlighter.
// Until then these types are registered without a factory and create nothing.
void register_brush_factories(FactoryTable& table) { (void)table; }

}  // namespace mirovak
