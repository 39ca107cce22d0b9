#pragma once
// Ids, display names and colours of indicators are patterns over the method's
// parameters: "sma_{period}", "MACD ({fast},{slow},{signal})", "{color}".

#include <span>
#include <string>
#include <string_view>

#include "mirovak/indicators/arguments.hpp"

namespace mirovak::indicators {

// How integer arguments are written: ids show the full unsigned 64-bit value,
// display names the value modulo 2^32.
enum class IntegerWidth : std::uint8_t { Bits64, Bits32 };

// Replaces every "{name}" by the argument of the parameter of that name:
// integers in decimal at the given width, floats in their shortest round-trip
// form without exponent or trailing ".0", texts as given. Throws
// std::invalid_argument for a placeholder that names no parameter or an
// unclosed brace: those are faults of the table, not of user input.
std::string expand_pattern(std::string_view pattern, std::span<const IndicatorParameter> parameters,
                           std::span<const IndicatorArgument> arguments, IntegerWidth width);

}  // namespace mirovak::indicators
