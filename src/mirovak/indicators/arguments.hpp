#pragma once
// The parameters an indicator method takes and the argument values it got.

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <variant>

namespace mirovak::indicators {

enum class ParameterKind : std::uint8_t {
    Integer,  // unsigned 64-bit (periods)
    Float,    // 64-bit float (multipliers, percentages)
    Text,     // colour texts
};

struct IndicatorParameter {
    std::string_view name;
    ParameterKind kind;
};

// Alternatives in the order of ParameterKind.
using IndicatorArgument = std::variant<std::uint64_t, double, std::string>;

inline bool argument_has_kind(const IndicatorArgument& argument, ParameterKind kind) noexcept {
    return argument.index() == static_cast<std::size_t>(kind);
}

// Typed access for computations; the builder has checked the kinds already.
inline std::uint64_t integer_argument(std::span<const IndicatorArgument> arguments, std::size_t index) {
    return std::get<std::uint64_t>(arguments[index]);
}
inline double float_argument(std::span<const IndicatorArgument> arguments, std::size_t index) {
    return std::get<double>(arguments[index]);
}

}  // namespace mirovak::indicators
