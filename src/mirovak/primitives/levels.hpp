#pragma once
// Configurable levels. A tool keeps them either as full records
// (std::vector<FibLevelConfig>: retracement, pitchforks) or as bare ratios
// (std::vector<double>: the other Fibonacci tools), and names the field once:
//
//     static constexpr auto level_field() { return &FibRetracement::level_list; }
//
// PrimitiveBase then provides level_configs/set_level_configs: full records are
// copied out and replaced whole; ratios go out as FibLevelConfig::make(ratio)
// each and come back as the `level` values, the other fields dropped.

#include <initializer_list>
#include <span>
#include <vector>

#include "mirovak/primitives/types.hpp"

namespace mirovak {

std::vector<FibLevelConfig> level_configs_from_ratios(std::span<const double> ratios);
std::vector<double> ratios_from_level_configs(std::span<const FibLevelConfig> levels);

inline std::vector<FibLevelConfig> level_configs_from_ratios(std::initializer_list<double> ratios) {
    return level_configs_from_ratios(std::span<const double>(ratios.begin(), ratios.size()));
}

}  // namespace mirovak
