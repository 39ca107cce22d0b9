#pragma once
// One row per indicator method of the chart: its parameters, how its id and
// display name are formed, where and how it is drawn, and (for computing
// indicators) the function that fills its series.

#include <span>
#include <string_view>
#include <vector>

#include "mirovak/indicators/arguments.hpp"
#include "mirovak/indicators/price_columns.hpp"
#include "mirovak/indicators/series.hpp"
#include "mirovak/model/indicator.hpp"

namespace mirovak::indicators {

using Arguments = std::span<const IndicatorArgument>;

// Computes one series per vector of the row, in the vectors' order, each with
// one entry per bar. The arguments have the row's parameter kinds; any
// values are possible (a period of 0 gives all NaN).
using ComputeFunction = Lines (*)(const PriceColumns& prices, Arguments arguments);

// How a row computes its vectors.
struct Computation {
    ColumnSet columns = 0;  // what `function` reads
    ComputeFunction function = nullptr;
    // The chart's first computing methods add no indicator at all for a zero
    // integer argument or a chart without bars; all others then add their
    // presentation with empty series.
    bool skipped_when_empty = false;
    // Histogram vectors get per-bar colours: up where a value is at least the
    // previous one.
    bool colors_by_direction = false;
};

struct IndicatorDefinition {
    std::string_view method;
    std::string_view docstring;
    std::vector<IndicatorParameter> parameters;
    std::string_view id;    // pattern, integers written as 64-bit values
    std::string_view name;  // pattern, integers written as 32-bit values
    IndicatorPlacement placement;
    IndicatorRangeMode range_mode;
    std::vector<IndicatorLevel> levels;
    // Colour texts of the styles are patterns too ("{color}").
    std::vector<IndicatorVector> vectors;
    Computation compute;

    bool is_computing() const noexcept { return compute.function != nullptr; }
};

// Every indicator method, in registration order.
std::span<const IndicatorDefinition> indicator_catalog();

// The row of a method, or null.
const IndicatorDefinition* find_indicator(std::string_view method) noexcept;

}  // namespace mirovak::indicators
