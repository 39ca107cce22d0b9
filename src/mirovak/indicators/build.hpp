#pragma once
// Turns a catalog row and the method's argument values into an Indicator and
// appends it to a chart.

#include <optional>
#include <span>

#include "mirovak/indicators/catalog.hpp"
#include "mirovak/model/bar.hpp"
#include "mirovak/model/chart.hpp"

namespace mirovak::indicators {

// The series of a computing row over the given columns, checked to be one per
// vector and one entry per bar. Throws std::invalid_argument when the
// arguments do not match the row's parameters in count and kind.
Lines compute_lines(const IndicatorDefinition& definition, const PriceColumns& prices, Arguments arguments);

// The indicator a method call adds. For a zero integer argument or a chart
// without bars, rows marked `skipped_when_empty` add nothing and the others
// add their presentation with empty series. Throws std::invalid_argument when
// the arguments do not match the row's parameters in count and kind.
std::optional<Indicator> build_indicator(const IndicatorDefinition& definition, std::span<const Bar> bars,
                                         std::span<const IndicatorArgument> arguments);

// Appends the indicator of `build_indicator`, if any, to the chart.
Chart add_indicator(Chart chart, const IndicatorDefinition& definition,
                    std::span<const IndicatorArgument> arguments);

}  // namespace mirovak::indicators
