/*
 * Registers the four pitchfork variants in the factory table, one add per PitchforkTool
 * instantiation.
 */
#include "mirovak/primitives/family_factories.hpp"
#include "mirovak/primitives/pitchforks/pitchfork.hpp"

namespace mirovak {

void register_pitchfork_factories(FactoryTable& table) {
    table.add<Pitchfork>();
    table.add<SchiffPitchfork>();
    table.add<ModifiedSchiff>();
    table.add<InsidePitchfork>();
}

}  // namespace mirovak
