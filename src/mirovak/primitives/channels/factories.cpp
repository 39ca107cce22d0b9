/*
 * Registers the four channel tool classes with the factory table in a single call, in the order
 * shown.
 */
#include "mirovak/primitives/channels/disjoint_channel.hpp"
#include "mirovak/primitives/channels/flat_top_bottom.hpp"
#include "mirovak/primitives/channels/parallel_channel.hpp"
#include "mirovak/primitives/channels/regression_trend.hpp"
#include "mirovak/primitives/family_factories.hpp"

namespace mirovak {

void register_channel_factories(FactoryTable& table) {
    table.add<ParallelChannel>();
    table.add<RegressionTrend>();
    table.add<FlatTopBottom>();
    table.add<DisjointChannel>();
}

}  // namespace mirovak
