/*
 * Registers the GannBox, GannSquareFixed, GannSquare and GannFan types in the factory table, with
 * one add call per type.
 */
#include "mirovak/primitives/family_factories.hpp"
#include "mirovak/primitives/gann/gann_box.hpp"
#include "mirovak/primitives/gann/gann_fan.hpp"
#include "mirovak/primitives/gann/gann_square.hpp"
#include "mirovak/primitives/gann/gann_square_fixed.hpp"

namespace mirovak {

void register_gann_factories(FactoryTable& table) {
    table.add<GannBox>();
    table.add<GannSquareFixed>();
    table.add<GannSquare>();
    table.add<GannFan>();
}

}  // namespace mirovak
