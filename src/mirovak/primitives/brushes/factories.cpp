/*
 * Adds the brush and the highlighter to the factory table.
 */
#include "mirovak/primitives/brushes/brush.hpp"
#include "mirovak/primitives/brushes/highlighter.hpp"
#include "mirovak/primitives/family_factories.hpp"

namespace mirovak {

void register_brush_factories(FactoryTable& table) {
    table.add<Brush>();
    table.add<Highlighter>();
}

}  // namespace mirovak
