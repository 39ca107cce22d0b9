#pragma once
// How a custom event is drawn: one of twelve marker styles, some with options.
// In JSON a style is an object holding its options under the style's name,
// {"circle":{"filled":true}}, or for the two without options the bare name,
// "cross".

#include <cstdint>
#include <string>
#include <string_view>
#include <variant>

#include "mirovak/primitives/fields/field_visitor.hpp"

namespace mirovak {

namespace custom_event_style {

struct Circle {
    bool filled = true;
    friend bool operator==(const Circle&, const Circle&) = default;
};
struct Square {
    bool filled = true;
    friend bool operator==(const Square&, const Square&) = default;
};
struct Diamond {
    friend bool operator==(const Diamond&, const Diamond&) = default;
};
struct Triangle {
    bool up = true;
    bool filled = true;
    friend bool operator==(const Triangle&, const Triangle&) = default;
};
struct Star {
    std::uint8_t points = 5;  // number of tips
    friend bool operator==(const Star&, const Star&) = default;
};
struct Cross {
    friend bool operator==(const Cross&, const Cross&) = default;
};
struct Plus {
    friend bool operator==(const Plus&, const Plus&) = default;
};
struct Arrow {
    bool up = true;
    friend bool operator==(const Arrow&, const Arrow&) = default;
};
struct Icon {
    std::string icon;
    friend bool operator==(const Icon&, const Icon&) = default;
};
struct Label {
    std::string text;
    bool background = true;
    friend bool operator==(const Label&, const Label&) = default;
};
struct Badge {
    std::string text;
    friend bool operator==(const Badge&, const Badge&) = default;
};
struct Path {
    std::string path_data;  // carried, not interpreted
    friend bool operator==(const Path&, const Path&) = default;
};

}  // namespace custom_event_style

using CustomEventStyle =
    std::variant<custom_event_style::Circle, custom_event_style::Square,
                 custom_event_style::Diamond, custom_event_style::Triangle,
                 custom_event_style::Star, custom_event_style::Cross, custom_event_style::Plus,
                 custom_event_style::Arrow, custom_event_style::Icon, custom_event_style::Label,
                 custom_event_style::Badge, custom_event_style::Path>;

// The style under `key`: its name and options.
void visit_style(FieldVisitor& out, std::string_view key, CustomEventStyle& style);

}  // namespace mirovak
