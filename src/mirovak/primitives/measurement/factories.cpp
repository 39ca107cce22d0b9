/*
 * Registers the three measurement tools, price range, date range and price-and-date range, in the
 * given factory table.
 */
#include "mirovak/primitives/family_factories.hpp"
#include "mirovak/primitives/measurement/date_range.hpp"
#include "mirovak/primitives/measurement/price_date_range.hpp"
#include "mirovak/primitives/measurement/price_range.hpp"

namespace mirovak {

void register_measurement_factories(FactoryTable& table) {
    table.add<PriceRangeTool>();
    table.add<DateRange>();
    table.add<PriceDateRange>();
}

}  // namespace mirovak
