#include "mirovak/primitives/family_factories.hpp"

namespace mirovak {

// Factories of this family, added with table.add<Tool>() as each tool is built:
// parallel_channel, regression_trend, flat_top_bottom, disjoint_channel.
// Until then these types are registered without a factory and create nothing.
void register_channel_factories(FactoryTable& table) { (void)table; }

}  // namespace mirovak
