/*
 * Registers every line tool type with the shared factory table.
 */
#include "mirovak/primitives/family_factories.hpp"
#include "mirovak/primitives/lines/cross_line.hpp"
#include "mirovak/primitives/lines/extended_line.hpp"
#include "mirovak/primitives/lines/horizontal_line.hpp"
#include "mirovak/primitives/lines/horizontal_ray.hpp"
#include "mirovak/primitives/lines/info_line.hpp"
#include "mirovak/primitives/lines/ray.hpp"
#include "mirovak/primitives/lines/trend_angle.hpp"
#include "mirovak/primitives/lines/trend_line.hpp"
#include "mirovak/primitives/lines/vertical_line.hpp"

namespace mirovak {

// Each tool is added by its type alone. A new line tool needs its header included above and one
// more add call here.
void register_line_factories(FactoryTable& table) {
    table.add<TrendLine>();
    table.add<HorizontalLine>();
    table.add<VerticalLine>();
    table.add<Ray>();
    table.add<ExtendedLine>();
    table.add<InfoLine>();
    table.add<TrendAngle>();
    table.add<HorizontalRay>();
    table.add<CrossLine>();
}

}  // namespace mirovak
