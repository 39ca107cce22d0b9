/*
 * Registers the three cycle tools (cycle lines, time cycles and the sine wave) with the shared
 * factory table.
 */
#include "mirovak/primitives/cycles/cycle_lines.hpp"
#include "mirovak/primitives/cycles/sine_wave.hpp"
#include "mirovak/primitives/cycles/time_cycles.hpp"
#include "mirovak/primitives/family_factories.hpp"

namespace mirovak {

void register_cycle_factories(FactoryTable& table) {
    table.add<CycleLines>();
    table.add<TimeCycles>();
    table.add<SineWave>();
}

}  // namespace mirovak
