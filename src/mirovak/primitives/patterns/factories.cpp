#include "mirovak/primitives/family_factories.hpp"

namespace mirovak {

// Factories of this family, added with table.add<Tool>() as each tool is built:
// xabcd_pattern, cypher_pattern, head_shoulders, abcd_pattern,
// triangle_pattern, three_drives.
// Until then these types are registered without a factory and create nothing.
void register_pattern_factories(FactoryTable& table) { (void)table; }

}  // namespace mirovak
