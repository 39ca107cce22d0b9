#pragma once
// Expected drawing-context calls in the text form RecordingContext records:
//
//     call_text("move_to", {10.5, 20.5})           -> "move_to(10.5,20.5)"
//     quoted_call_text("set_fill_color", "#fff")   -> "set_fill_color(\"#fff\")"
//     list_call_text("set_line_dash", {4, 4})      -> "set_line_dash([4,4])"
//     segments({{x1, y1, x2, y2}, ...})            -> begin_path, move_to, line_to, stroke per segment
//     concat({calls, more_calls})
//     calls_starting(calls, "fill_text(")          -> the recorded calls of one operation

#include <array>
#include <initializer_list>
#include <numbers>
#include <string>
#include <string_view>
#include <vector>

#include "support/recording_context.hpp"

namespace mirovak::testing {

using Calls = std::vector<std::string>;

// The end angle of a full circle in arc calls.
constexpr double two_pi = 2 * std::numbers::pi;

namespace detail {

inline std::string number_list(std::initializer_list<double> values) {
    std::string text;
    bool first = true;
    for (double value : values) {
        if (!first) text += ',';
        text += format_number(value);
        first = false;
    }
    return text;
}

}  // namespace detail

inline std::string call_text(std::string_view name, std::initializer_list<double> arguments = {}) {
    return std::string(name) + '(' + detail::number_list(arguments) + ')';
}

inline std::string quoted_call_text(std::string_view name, std::string_view text) {
    return std::string(name) + "(\"" + std::string(text) + "\")";
}

inline std::string list_call_text(std::string_view name, std::initializer_list<double> values) {
    return std::string(name) + "([" + detail::number_list(values) + "])";
}

inline Calls segments(std::initializer_list<std::array<double, 4>> list) {
    Calls calls;
    for (const auto& s : list) {
        calls.insert(calls.end(), {"begin_path()", call_text("move_to", {s[0], s[1]}),
                                   call_text("line_to", {s[2], s[3]}), "stroke()"});
    }
    return calls;
}

inline Calls concat(std::initializer_list<Calls> parts) {
    Calls all;
    for (const auto& part : parts) all.insert(all.end(), part.begin(), part.end());
    return all;
}

inline Calls calls_starting(const Calls& calls, std::string_view prefix) {
    Calls found;
    for (const auto& recorded : calls) {
        if (recorded.rfind(prefix, 0) == 0) found.push_back(recorded);
    }
    return found;
}

}  // namespace mirovak::testing
