#include "mirovak/indicators/build.hpp"

#include <algorithm>
#include <stdexcept>
#include <string>
#include <utility>

#include "mirovak/indicators/text_pattern.hpp"

namespace mirovak::indicators {

namespace {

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

}  // namespace

std::optional<Indicator> build_indicator(const IndicatorDefinition& definition, std::span<const Bar> bars,
                                         std::span<const IndicatorArgument> arguments) {
    check_arguments(definition, arguments);
    if (definition.is_computing() && has_nothing_to_compute(bars, arguments)) return std::nullopt;

    Indicator indicator = Indicator::make(
        expand_pattern(definition.id, definition.parameters, arguments, IntegerWidth::Bits64),
        expand_pattern(definition.name, definition.parameters, arguments, IntegerWidth::Bits32));
    indicator.placement = definition.placement;
    indicator.range_mode = definition.range_mode;
    indicator.levels = definition.levels;
    indicator.vectors = definition.vectors;
    for (IndicatorVector& vector : indicator.vectors) expand_colors(vector.style, definition, arguments);

    if (definition.is_computing()) {
        std::vector<Series> series = definition.compute(PriceColumns::from_bars(bars), arguments);
        if (series.size() != indicator.vectors.size()) {
            throw std::logic_error("computation of " + std::string(definition.method) +
                                   " gave a series count other than its vector count");
        }
        for (std::size_t i = 0; i < series.size(); ++i) indicator.vectors[i].values = std::move(series[i]);
    }
    return indicator;
}

Chart add_indicator(Chart chart, const IndicatorDefinition& definition,
                    std::span<const IndicatorArgument> arguments) {
    std::optional<Indicator> indicator = build_indicator(definition, chart.bars, arguments);
    if (!indicator) return chart;
    return std::move(chart).indicator(std::move(*indicator));
}

}  // namespace mirovak::indicators
