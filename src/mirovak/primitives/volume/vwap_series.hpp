#pragma once
// The volume-weighted average of the typical price (high + low + close) / 3
// from an anchor bar on, with its volume-weighted standard deviation.

#include <cstddef>
#include <span>
#include <vector>

#include "mirovak/model/bar.hpp"

namespace mirovak {

struct VwapPoint {
    std::size_t bar = 0;     // index in the chart
    double average = 0.0;    // VWAP over bars first .. bar
    double deviation = 0.0;  // sqrt(Σ v (tp − VWAP)² / Σ v) over the same bars
};

// One point per bar from `first` to the end of `bars`, starting at the first
// bar where some volume has been traded. A bar whose high, low, close or
// volume is not finite, or whose volume is not positive, adds nothing (its
// point repeats the running values).
std::vector<VwapPoint> anchored_vwap_series(std::span<const Bar> bars, std::size_t first);

}  // namespace mirovak
