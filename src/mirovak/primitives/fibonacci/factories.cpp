/*
 * Adds every Fibonacci tool to the shared factory table, with each add<T>() storing T::type_key
 * and &T::create. FactoryTable::add replaces an existing entry with the same key, so a type
 * registered again later wins; the order here matters only in that case.
 */
#include "mirovak/primitives/family_factories.hpp"
#include "mirovak/primitives/fibonacci/fib_arcs.hpp"
#include "mirovak/primitives/fibonacci/fib_channel.hpp"
#include "mirovak/primitives/fibonacci/fib_circles.hpp"
#include "mirovak/primitives/fibonacci/fib_fan.hpp"
#include "mirovak/primitives/fibonacci/fib_retracement.hpp"
#include "mirovak/primitives/fibonacci/fib_speed_resistance.hpp"
#include "mirovak/primitives/fibonacci/fib_spiral.hpp"
#include "mirovak/primitives/fibonacci/fib_time_zones.hpp"
#include "mirovak/primitives/fibonacci/fib_trend_extension.hpp"
#include "mirovak/primitives/fibonacci/fib_trend_time.hpp"
#include "mirovak/primitives/fibonacci/fib_wedge.hpp"

namespace mirovak {

void register_fibonacci_factories(FactoryTable& table) {
    table.add<FibRetracement>();
    table.add<FibTrendExtension>();
    table.add<FibChannel>();
    table.add<FibTimeZones>();
    table.add<FibSpeedResistance>();
    table.add<FibTrendTime>();
    table.add<FibCircles>();
    table.add<FibSpiral>();
    table.add<FibArcs>();
    table.add<FibWedge>();
    table.add<FibFan>();
}

}  // namespace mirovak
