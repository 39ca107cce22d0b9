/*
 * Registers the nine event marker tools in a FactoryTable, with one add call per tool type. Each
 * tool's header is included so that add can see the full class.
 */
#include "mirovak/primitives/events/breakdown.hpp"
#include "mirovak/primitives/events/crossover.hpp"
#include "mirovak/primitives/events/custom_event.hpp"
#include "mirovak/primitives/events/divergence.hpp"
#include "mirovak/primitives/events/momentum_event.hpp"
#include "mirovak/primitives/events/pattern_match.hpp"
#include "mirovak/primitives/events/trend_event.hpp"
#include "mirovak/primitives/events/volume_event.hpp"
#include "mirovak/primitives/events/zone_event.hpp"
#include "mirovak/primitives/family_factories.hpp"

namespace mirovak {

// Adding a new event tool takes both its include above and an add call here.
void register_event_factories(FactoryTable& table) {
    table.add<Crossover>();
    table.add<Breakdown>();
    table.add<Divergence>();
    table.add<PatternMatch>();
    table.add<ZoneEvent>();
    table.add<VolumeEvent>();
    table.add<TrendEvent>();
    table.add<MomentumEvent>();
    table.add<CustomEvent>();
}

}  // namespace mirovak
