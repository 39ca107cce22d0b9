/*
 * Expands placeholder patterns by scanning for `{`, reading up to the next `}`, and finding the
 * parameter with that name. The argument at the same index in the parallel arguments span is then
 * written as text. Integers are written at the requested width.
 */
#include "mirovak/indicators/text_pattern.hpp"

#include <cstdint>
#include <stdexcept>

#include "mirovak/render/number_format.hpp"

namespace mirovak::indicators {

namespace {

std::string argument_text(const IndicatorArgument& argument, IntegerWidth width) {
    if (const auto* integer = std::get_if<std::uint64_t>(&argument)) {
        // Bits32 keeps the value modulo 2^32; for example 4294967297 is written as "1".
        if (width == IntegerWidth::Bits32) return std::to_string(static_cast<std::uint32_t>(*integer));
        return std::to_string(*integer);
    }
    if (const auto* real = std::get_if<double>(&argument)) return format_shortest(*real);
    return std::get<std::string>(argument);
}

}  // namespace

std::string expand_pattern(std::string_view pattern, std::span<const IndicatorParameter> parameters,
                           std::span<const IndicatorArgument> arguments, IntegerWidth width) {
    std::string text;
    // The 16 extra bytes leave room for the usual case where arguments are longer than their
    // placeholders.
    text.reserve(pattern.size() + 16);
    std::size_t position = 0;
    while (position < pattern.size()) {
        const std::size_t open = pattern.find('{', position);
        if (open == std::string_view::npos) {
            text.append(pattern.substr(position));
            break;
        }
        text.append(pattern.substr(position, open - position));
        // The search runs from the `{` itself, so a nested `{` before the `}` becomes part of the
        // name.
        const std::size_t close = pattern.find('}', open);
        if (close == std::string_view::npos) {
            throw std::invalid_argument("unclosed placeholder in \"" + std::string(pattern) + "\"");
        }
        const std::string_view name = pattern.substr(open + 1, close - open - 1);
        std::size_t index = 0;
        while (index < parameters.size() && parameters[index].name != name) ++index;
        // Arguments are matched to parameters by index, so a parameter beyond the end of the
        // arguments throws as well.
        if (index == parameters.size() || index >= arguments.size()) {
            throw std::invalid_argument("placeholder {" + std::string(name) + "} names no argument");
        }
        text.append(argument_text(arguments[index], width));
        position = close + 1;
    }
    return text;
}

}  // namespace mirovak::indicators
