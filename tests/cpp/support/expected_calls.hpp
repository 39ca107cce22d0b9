#pragma once
// Expected drawing-context calls in the text form RecordingContext records:
//
//     call_text("move_to", {10.5, 20.5})           -> "move_to(10.5,20.5)"
//     quoted_call_text("set_fill_color", "#fff")   -> "set_fill_color(\"#fff\")"

#include <initializer_list>
#include <string>
#include <string_view>

#include "recording_context.hpp"

namespace mirovak::testing {

inline std::string call_text(std::string_view name, std::initializer_list<double> arguments = {}) {
    std::string text(name);
    text += '(';
    bool first = true;
    for (double argument : arguments) {
        if (!first) text += ',';
        text += format_number(argument);
        first = false;
    }
    return text + ')';
}

inline std::string quoted_call_text(std::string_view name, std::string_view text) {
    return std::string(name) + "(\"" + std::string(text) + "\")";
}

}  // namespace mirovak::testing
