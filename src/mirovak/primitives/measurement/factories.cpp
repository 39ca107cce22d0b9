#include "mirovak/primitives/family_factories.hpp"

namespace mirovak {

// Factories of this family, added with table.add<Tool>() as each tool is built:
// price_range, date_range, price_date_range.
// Until then these types are registered without a factory and create nothing.
void register_measurement_factories(FactoryTable& table) { (void)table; }

}  // namespace mirovak
