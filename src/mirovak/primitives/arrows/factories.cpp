/*
 * Adds the four arrow tools to the factory table, each under the type_key its own header declares.
 */
#include "mirovak/primitives/arrows/arrow_down.hpp"
#include "mirovak/primitives/arrows/arrow_line.hpp"
#include "mirovak/primitives/arrows/arrow_marker.hpp"
#include "mirovak/primitives/arrows/arrow_up.hpp"
#include "mirovak/primitives/family_factories.hpp"

namespace mirovak {

void register_arrow_factories(FactoryTable& table) {
    table.add<ArrowMarker>();
    table.add<ArrowLine>();
    table.add<ArrowUp>();
    table.add<ArrowDown>();
}

}  // namespace mirovak
