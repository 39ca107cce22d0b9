#include "mirovak/primitives/family_factories.hpp"

namespace mirovak {

// Factories of this family, added with table.add<Tool>() as each tool is built:
// fib_retracement, fib_trend_extension, fib_channel, fib_time_zones,
// fib_speed_resistance, fib_trend_time, fib_circles, fib_spiral, fib_arcs,
// fib_wedge, fib_fan.
// Until then these types are registered without a factory and create nothing.
void register_fibonacci_factories(FactoryTable& table) { (void)table; }

}  // namespace mirovak
