/*
 * Adds the six projection-family tool classes to a FactoryTable. registry.cpp calls this inside
 * family_factories, where each built-in type id then looks up its factory.
 */
#include "mirovak/primitives/family_factories.hpp"
#include "mirovak/primitives/projection/bars_pattern.hpp"
#include "mirovak/primitives/projection/forecast.hpp"
#include "mirovak/primitives/projection/long_position.hpp"
#include "mirovak/primitives/projection/price_projection.hpp"
#include "mirovak/primitives/projection/projection.hpp"
#include "mirovak/primitives/projection/short_position.hpp"

namespace mirovak {

void register_projection_factories(FactoryTable& table) {
    table.add<LongPosition>();
    table.add<ShortPosition>();
    table.add<Forecast>();
    table.add<BarsPattern>();
    table.add<PriceProjection>();
    table.add<Projection>();
}

}  // namespace mirovak
