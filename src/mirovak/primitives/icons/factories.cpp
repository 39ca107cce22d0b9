#include "mirovak/primitives/family_factories.hpp"

namespace mirovak {

// Factories of this family, added with table.add<Tool>() as each tool is built:
// image, emoji.
// Until then these types are registered without a factory and create nothing.
void register_icon_factories(FactoryTable& table) { (void)table; }

}  // namespace mirovak
