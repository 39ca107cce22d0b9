#pragma once
// RGBA colour, the CSS colour parser and the CSS colour writer.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace mirovak {

struct Color {
    std::uint8_t r = 0;
    std::uint8_t g = 0;
    std::uint8_t b = 0;
    std::uint8_t a = 255;  // 255 is opaque

    static constexpr Color rgb(std::uint8_t r, std::uint8_t g, std::uint8_t b) { return {r, g, b, 255}; }
    static constexpr Color white() { return {255, 255, 255, 255}; }
    static constexpr Color black() { return {0, 0, 0, 255}; }

    // Packed as r + g·2^8 + b·2^16 + a·2^24.
    constexpr std::uint32_t packed() const {
        return std::uint32_t(r) | std::uint32_t(g) << 8 | std::uint32_t(b) << 16 | std::uint32_t(a) << 24;
    }
    static constexpr Color from_packed(std::uint32_t word) {
        return {std::uint8_t(word), std::uint8_t(word >> 8), std::uint8_t(word >> 16), std::uint8_t(word >> 24)};
    }

    // Accepts "#rgb", "#rrggbb", "#rrggbbaa" (any number of leading '#'),
    // "rgb(r,g,b)", "rgba(r,g,b,alpha)", the named colours of CSS and
    // "transparent", after trimming white space; anything else is absent.
    static std::optional<Color> from_css(std::string_view text);

    // Parses `text`, or gives `fallback` when it is not a colour.
    static Color from_css_or(std::string_view text, Color fallback) {
        return from_css(text).value_or(fallback);
    }

    friend constexpr bool operator==(Color, Color) = default;
};

// "#rrggbb" for opaque colours, otherwise "rgba(r,g,b,alpha)" with alpha = a ÷ 255
// in its shortest round-trip form.
std::string color_to_css(Color color);
void append_color_css(std::string& out, Color color);

}  // namespace mirovak
