#pragma once
// Expected drawing-context calls in the text form RecordingContext records:
//
//     call_text("move_to", {10.5, 20.5})           -> "move_to(10.5,20.5)"
//     quoted_call_text("set_fill_color", "#fff")   -> "set_fill_color(\"#fff\")"
//     list_call_text("set_line_dash", {4, 4})      -> "set_line_dash([4,4])"
//     stroke_setup(2, "[4,4]")                     -> set_stroke_color, set_stroke_width, set_line_dash
//     segments({{x1, y1, x2, y2}, ...})            -> begin_path, move_to, line_to, stroke per segment
//     polygon({{x, y}, ...}, "stroke()")          -> begin_path, move_to, line_to..., close_path, paint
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

// The pen set-up stroked tools start with: colour, width, dash pattern.
inline Calls stroke_setup(double width, std::string_view dash = "[]", std::string_view color = "#2196F3") {
    return {quoted_call_text("set_stroke_color", color), call_text("set_stroke_width", {width}),
            "set_line_dash(" + std::string(dash) + ")"};
}

// Tools that set a dash pattern end by restoring the solid one.
inline const Calls dash_reset{"set_line_dash([])"};

inline Calls segments(const std::vector<std::array<double, 4>>& list) {
    Calls calls;
    for (const auto& s : list) {
        calls.insert(calls.end(), {"begin_path()", call_text("move_to", {s[0], s[1]}),
                                   call_text("line_to", {s[2], s[3]}), "stroke()"});
    }
    return calls;
}

// A closed path through `vertices`, then `paint`.
inline Calls polygon(const std::vector<std::array<double, 2>>& vertices, std::string_view paint = "fill()") {
    Calls calls{"begin_path()", call_text("move_to", {vertices[0][0], vertices[0][1]})};
    for (std::size_t i = 1; i < vertices.size(); ++i) {
        calls.push_back(call_text("line_to", {vertices[i][0], vertices[i][1]}));
    }
    calls.insert(calls.end(), {"close_path()", std::string(paint)});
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
