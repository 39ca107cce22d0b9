#include "mirovak/primitives/family_factories.hpp"

namespace mirovak {

// Factories of this family, added with table.add<Tool>() as each tool is built:
// long_position, short_position, forecast, bars_pattern, price_projection,
// projection.
// Until then these types are registered without a factory and create nothing.
void register_projection_factories(FactoryTable& table) { (void)table; }

}  // namespace mirovak
