#pragma once
// Longer expected call sequences of the drawing tools, on top of call_text and
// quoted_call_text:
//
//     list_call_text("set_line_dash", {4, 4})  -> "set_line_dash([4,4])"
//     segments({{x1, y1, x2, y2}, ...})        -> begin_path, move_to, line_to, stroke per segment
//     concat({calls, more_calls})
//     calls_starting(calls, "fill_text")       -> the recorded calls of one operation

#include <array>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "support/expected_calls.hpp"

namespace mirovak::testing {

using Calls = std::vector<std::string>;

inline std::string list_call_text(std::string_view name, std::initializer_list<double> values) {
    std::string text(name);
    text += "([";
    bool first = true;
    for (double value : values) {
        if (!first) text += ',';
        text += format_number(value);
        first = false;
    }
    return text + "])";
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
