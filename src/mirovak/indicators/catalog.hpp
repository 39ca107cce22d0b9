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

// Computes one series per vector of the row, in the vectors' order, each with
// one entry per bar. Called only with at least one bar and no zero integer
// argument; the arguments have the row's parameter kinds.
using ComputeFunction = std::vector<Series> (*)(const PriceColumns& prices,
                                                std::span<const IndicatorArgument> arguments);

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
    // Null for indicators that register their presentation with empty series.
    ComputeFunction compute = nullptr;

    bool is_computing() const noexcept { return compute != nullptr; }
};

// Every indicator method, in registration order.
std::span<const IndicatorDefinition> indicator_catalog();

// The row of a method, or null.
const IndicatorDefinition* find_indicator(std::string_view method) noexcept;

}  // namespace mirovak::indicators
