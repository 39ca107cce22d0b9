#include "mirovak/primitives/family_factories.hpp"

namespace mirovak {

// Factories of this family, added with table.add<Tool>() as each tool is built:
// crossover, breakdown, divergence, pattern_match, zone_event,
// volume_event, trend_event, momentum_event, custom_event.
// Until then these types are registered without a factory and create nothing.
void register_event_factories(FactoryTable& table) { (void)table; }

}  // namespace mirovak
