#include "mirovak/primitives/family_factories.hpp"

namespace mirovak {

// Factories of this family, added with table.add<Tool>() as each tool is built:
// anchored_vwap, fixed_volume_profile, anchored_volume_profile.
// Until then these types are registered without a factory and create nothing.
void register_volume_factories(FactoryTable& table) { (void)table; }

}  // namespace mirovak
