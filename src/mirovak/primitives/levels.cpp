/*
 * Converts between bare level ratios and full FibLevelConfig records, keeping their order and
 * count. Ratios become records through FibLevelConfig::make, and only each record's `level` value
 * comes back.
 */
#include "mirovak/primitives/levels.hpp"

namespace mirovak {

std::vector<FibLevelConfig> level_configs_from_ratios(std::span<const double> ratios) {
    std::vector<FibLevelConfig> levels;
    levels.reserve(ratios.size());
    for (double ratio : ratios) levels.push_back(FibLevelConfig::make(ratio));
    return levels;
}

std::vector<double> ratios_from_level_configs(std::span<const FibLevelConfig> levels) {
    std::vector<double> ratios;
    ratios.reserve(levels.size());
    for (const FibLevelConfig& level : levels) ratios.push_back(level.level);
    return ratios;
}

}  // namespace mirovak
