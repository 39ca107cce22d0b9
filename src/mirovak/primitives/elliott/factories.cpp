#include "mirovak/primitives/elliott/elliott_correction.hpp"
#include "mirovak/primitives/elliott/elliott_double_combo.hpp"
#include "mirovak/primitives/elliott/elliott_impulse.hpp"
#include "mirovak/primitives/elliott/elliott_triangle.hpp"
#include "mirovak/primitives/elliott/elliott_triple_combo.hpp"
#include "mirovak/primitives/family_factories.hpp"

namespace mirovak {

// Registers the five Elliott wave tools with the factory table: impulse, correction, triangle,
// double and triple combination.
void register_elliott_factories(FactoryTable& table) {
    table.add<ElliottImpulse>();
    table.add<ElliottCorrection>();
    table.add<ElliottTriangle>();
    table.add<ElliottDoubleCombo>();
    table.add<ElliottTripleCombo>();
}

}  // namespace mirovak
