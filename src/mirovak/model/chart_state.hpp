#pragma once
// The saved state of a chart (for pickling and copying across processes):
// everything except its drawing tools, which travel as their own JSON.

#include <string>
#include <string_view>

#include "mirovak/model/chart.hpp"

namespace mirovak {

std::string save_chart_state(const Chart& chart);

// The chart saved by save_chart_state, without drawing tools; any other input
// throws std::invalid_argument.
Chart load_chart_state(std::string_view state);

}  // namespace mirovak
