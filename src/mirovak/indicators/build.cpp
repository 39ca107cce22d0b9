/*
 * Turns a catalog row and the call's arguments into an Indicator. build_indicator checks the
 * arguments against the row's parameters and decides whether there is anything to compute. It then
 * expands the id, name and colour patterns, copies the row's presentation, and fills each vector
 * from compute_lines over the columns the row asks for. compute_lines runs the row's function and
 * checks the shape of its output. add_indicator takes the chart by value and appends the result.
 */
#include "mirovak/indicators/build.hpp"

#include <algorithm>
#include <stdexcept>
#include <string>
#include <utility>

#include "mirovak/indicators/text_pattern.hpp"

namespace mirovak::indicators {

namespace {

// Kinds are compared by variant index, so a count mismatch or any wrong kind throws; an integer
// given where a Float parameter stands fails even though it could convert.
void check_arguments(const IndicatorDefinition& definition, std::span<const IndicatorArgument> arguments) {
    const auto& parameters = definition.parameters;
    bool matches = arguments.size() == parameters.size();
    for (std::size_t i = 0; matches && i < parameters.size(); ++i) {
        matches = argument_has_kind(arguments[i], parameters[i].kind);
    }
    if (!matches) {
        throw std::invalid_argument("arguments do not match the parameters of " + std::string(definition.method));
    }
}

// A computing indicator has nothing to add without bars or with a zero period.
bool has_nothing_to_compute(std::span<const Bar> bars, std::span<const IndicatorArgument> arguments) {
    // Any integer argument equal to zero counts, not only one named period, so a macd call with
    // signal 0 adds nothing; Float and Text arguments never make a call empty.
    return bars.empty() || std::ranges::any_of(arguments, [](const IndicatorArgument& argument) {
               const auto* integer = std::get_if<std::uint64_t>(&argument);
               return integer != nullptr && *integer == 0;
           });
}

// Expands every colour text of a style; the table writes "{color}" where the
// colour comes from an argument.
void expand_colors(VectorStyle& style, const IndicatorDefinition& definition,
                   std::span<const IndicatorArgument> arguments) {
    auto expand = [&](std::string& color) {
        // Colours without a brace are kept as written, so fixed colours never reach
        // expand_pattern.
        if (color.find('{') == std::string::npos) return;
        color = expand_pattern(color, definition.parameters, arguments, IntegerWidth::Bits64);
    };
    std::visit(
        [&](auto& variant) {
            using Style = std::decay_t<decltype(variant)>;
            if constexpr (std::is_same_v<Style, HistogramVectorStyle>) {
                expand(variant.up_color);
                expand(variant.down_color);
            } else if constexpr (std::is_same_v<Style, CloudVectorStyle>) {
                expand(variant.first_color);
                expand(variant.second_color);
            } else if constexpr (!std::is_same_v<Style, HiddenVectorStyle>) {
                expand(variant.color);
            }
        },
        style.value);
}

// Histogram bars coloured by direction: up where the value is at least the
// previous one (and where there is no previous value).
std::vector<bool> rising_flags(const Series& values) {
    std::vector<bool> rising(values.size(), true);
    // Uses !(a < b) rather than a >= b, so a NaN entry and the entry after one count as up; e.g.
    // values 3, 2, 2 give up, down, up.
    for (std::size_t i = 1; i < values.size(); ++i) rising[i] = !(values[i] < values[i - 1]);
    return rising;
}

}  // namespace

Lines compute_lines(const IndicatorDefinition& definition, const PriceColumns& prices, Arguments arguments) {
    // Checked here as well as in build_indicator because compute_lines can be called on its own,
    // and the typed argument getters rely on the kinds.
    check_arguments(definition, arguments);
    Lines lines = definition.compute.function(prices, arguments);
    if (lines.size() != definition.vectors.size()) {
        throw std::logic_error("computation of " + std::string(definition.method) +
                               " gave a series count other than its vector count");
    }
    for (const Series& series : lines) {
        if (series.size() != prices.size()) {
            throw std::logic_error("computation of " + std::string(definition.method) +
                                   " gave a series of another length than the bars");
        }
    }
    return lines;
}

std::optional<Indicator> build_indicator(const IndicatorDefinition& definition, std::span<const Bar> bars,
                                         std::span<const IndicatorArgument> arguments) {
    check_arguments(definition, arguments);
    const bool empty = has_nothing_to_compute(bars, arguments);
    // Only rows marked skipped_when_empty vanish; other computing rows and rows without a
    // computation still add their presentation.
    if (definition.is_computing() && definition.compute.skipped_when_empty && empty) return std::nullopt;

    Indicator indicator = Indicator::make(
        expand_pattern(definition.id, definition.parameters, arguments, IntegerWidth::Bits64),
        expand_pattern(definition.name, definition.parameters, arguments, IntegerWidth::Bits32));
    indicator.placement = definition.placement;
    indicator.range_mode = definition.range_mode;
    indicator.levels = definition.levels;
    indicator.vectors = definition.vectors;
    for (IndicatorVector& vector : indicator.vectors) expand_colors(vector.style, definition, arguments);

    // The computation never runs without bars or with a zero integer argument, so the compute
    // functions are not reached with those inputs from here.
    if (definition.is_computing() && !empty) {
        const BarColumns columns(bars, definition.compute.columns);
        Lines lines = compute_lines(definition, columns.view(), arguments);
        for (std::size_t i = 0; i < lines.size(); ++i) {
            IndicatorVector& vector = indicator.vectors[i];
            // The flags are taken before the series is moved out on the next line.
            if (definition.compute.colors_by_direction) vector.colors = rising_flags(lines[i]);
            vector.values = std::move(lines[i]);
        }
    }
    return indicator;
}

Chart add_indicator(Chart chart, const IndicatorDefinition& definition,
                    std::span<const IndicatorArgument> arguments) {
    std::optional<Indicator> indicator = build_indicator(definition, chart.bars, arguments);
    // A skipped row leaves the chart unchanged.
    if (!indicator) return chart;
    return std::move(chart).indicator(std::move(*indicator));
}

}  // namespace mirovak::indicators
