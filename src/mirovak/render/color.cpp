/*
 * Parses CSS colour text into Color and writes Color back as CSS text. from_css first trims
 * Unicode white space with byte-level helpers. It then picks the hex, rgb()/rgba() or named-colour
 * parser from the leading characters. Each parser gives an empty optional on any malformed part
 * and never a partial colour. append_color_css writes opaque colours as six hex digits and all
 * others as rgba(), with alpha in the shortest form that append_shortest produces.
 */
#include "mirovak/render/color.hpp"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cctype>
#include <string>

#include "mirovak/render/css_color_names.hpp"
#include "mirovak/render/number_format.hpp"
#include "mirovak/util/saturating_cast.hpp"

namespace mirovak {
namespace {

// Trims Unicode white space: ASCII white space, U+0085, U+00A0, U+1680,
// U+2000..U+200A, U+2028, U+2029, U+202F, U+205F and U+3000.
std::size_t white_space_prefix(std::string_view text) {
    // Gives the byte length, 1 to 3, of one white-space character at the start of the UTF-8 text,
    // or 0; each length is checked against n before its bytes are read.
    const auto* bytes = reinterpret_cast<const unsigned char*>(text.data());
    const std::size_t n = text.size();
    // Space, plus the controls from tab through carriage return.
    if (n >= 1 && (bytes[0] == ' ' || (bytes[0] >= 0x09 && bytes[0] <= 0x0D))) return 1;
    if (n >= 2 && bytes[0] == 0xC2 && (bytes[1] == 0x85 || bytes[1] == 0xA0)) return 2;
    if (n >= 3) {
        const unsigned a = bytes[0], b = bytes[1], c = bytes[2];
        if (a == 0xE1 && b == 0x9A && c == 0x80) return 3;
        if (a == 0xE2 && b == 0x80 && (c <= 0x8A || c == 0xA8 || c == 0xA9 || c == 0xAF)) return 3;
        if (a == 0xE2 && b == 0x81 && c == 0x9F) return 3;
        if (a == 0xE3 && b == 0x80 && c == 0x80) return 3;
    }
    return 0;
}

// Accepts a tail of 1, 2 or 3 bytes only when it is exactly one white-space character; for text
// ending in a two-byte space the lone last byte gives 0 and the two-byte tail matches.
std::size_t white_space_suffix(std::string_view text) {
    for (std::size_t length = 1; length <= 3 && length <= text.size(); ++length) {
        const std::string_view tail = text.substr(text.size() - length);
        if (white_space_prefix(tail) == length) return length;
    }
    return 0;
}

// Removes one character at a time from each end; text made only of white space becomes empty.
std::string_view trim(std::string_view text) {
    while (std::size_t k = white_space_prefix(text)) text.remove_prefix(k);
    while (std::size_t k = white_space_suffix(text)) text.remove_suffix(k);
    return text;
}

int hex_digit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// Reads exactly the first two characters, so callers must pass at least two.
std::optional<std::uint8_t> hex_pair(std::string_view text) {
    const int high = hex_digit(text[0]), low = hex_digit(text[1]);
    if (high < 0 || low < 0) return std::nullopt;
    return static_cast<std::uint8_t>(high * 16 + low);
}

// Each of three digits is doubled, since d × 17 = d × 16 + d: "f80" gives 255, 136, 0 and full
// alpha.
std::optional<Color> parse_hex(std::string_view digits) {
    if (digits.size() == 3) {
        int channels[3];
        for (int i = 0; i < 3; ++i) {
            channels[i] = hex_digit(digits[i]);
            if (channels[i] < 0) return std::nullopt;
        }
        return Color{std::uint8_t(channels[0] * 17), std::uint8_t(channels[1] * 17), std::uint8_t(channels[2] * 17), 255};
    }
    // Six digits leave alpha at 255, and eight read alpha from the last pair; all other lengths
    // fail.
    if (digits.size() != 6 && digits.size() != 8) return std::nullopt;
    std::uint8_t channels[4] = {0, 0, 0, 255};
    for (std::size_t i = 0; i < digits.size() / 2; ++i) {
        auto channel = hex_pair(digits.substr(2 * i, 2));
        if (!channel) return std::nullopt;
        channels[i] = *channel;
    }
    return Color{channels[0], channels[1], channels[2], channels[3]};
}

// A decimal integer 0..255 without sign or fraction.
std::optional<std::uint8_t> parse_channel(std::string_view text) {
    // Three digits at most keep value ≤ 999, so it cannot overflow; "256" fails the range check,
    // and leading zeros as in "007" are accepted.
    if (text.empty() || text.size() > 3) return std::nullopt;
    unsigned value = 0;
    for (char c : text) {
        if (c < '0' || c > '9') return std::nullopt;
        value = value * 10 + unsigned(c - '0');
    }
    if (value > 255) return std::nullopt;
    return static_cast<std::uint8_t>(value);
}

// A decimal floating-point number in any form the standard parser accepts,
// including a leading '+' and the words inf and nan.
std::optional<double> parse_alpha(std::string_view text) {
    // The '+' is stripped here for the parser, and a second sign after it, as in "+-1", is
    // refused.
    if (!text.empty() && text.front() == '+') {
        text.remove_prefix(1);
        if (!text.empty() && (text.front() == '+' || text.front() == '-')) return std::nullopt;
    }
    if (text.empty()) return std::nullopt;
    // Refuses the "nan(chars)" form that from_chars would read.
    if (text.find('(') != std::string_view::npos) return std::nullopt;
    std::string lowered(text);
    // Lower-casing lets the search for 'e' below also find an upper-case exponent marker.
    for (char& c : lowered) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    const bool negative = lowered.front() == '-';
    double value = 0.0;
    const auto result = std::from_chars(lowered.data(), lowered.data() + lowered.size(), value);
    if (result.ec == std::errc::result_out_of_range) {
        // Overflow reads as infinity and underflow as zero, as a decimal parser does.
        const auto exponent = lowered.find('e');
        // A '-' after the exponent marker means underflow: "1e-400" reads as 0 and "-1e400" as
        // −infinity.
        const bool tiny = exponent != std::string::npos && lowered.find('-', exponent) != std::string::npos;
        value = tiny ? (negative ? -0.0 : 0.0) : (negative ? -INFINITY : INFINITY);
    } else if (result.ec != std::errc()) {
        return std::nullopt;
    }
    // Trailing characters, as in "0.5x", make the alpha invalid.
    if (result.ptr != lowered.data() + lowered.size()) return std::nullopt;
    return value;
}

// "rgb(" / "rgba(" bodies: `count` comma-separated parts, the fourth being alpha.
std::optional<Color> parse_functional(std::string_view body, std::size_t count) {
    // Splits on commas into trimmed parts and fails as soon as a part beyond `count` appears, so
    // "1,2,3,4" with count 3 fails; too few parts fail after the loop.
    std::string_view parts[4];
    std::size_t found = 0;
    while (true) {
        const std::size_t comma = body.find(',');
        if (found == count) return std::nullopt;
        parts[found++] = trim(body.substr(0, comma));
        if (comma == std::string_view::npos) break;
        body.remove_prefix(comma + 1);
    }
    if (found != count) return std::nullopt;
    // Starts with alpha 255, so rgb() gives an opaque colour.
    Color color;
    std::uint8_t* channels[3] = {&color.r, &color.g, &color.b};
    for (int i = 0; i < 3; ++i) {
        auto channel = parse_channel(parts[i]);
        if (!channel) return std::nullopt;
        *channels[i] = *channel;
    }
    if (count == 4) {
        auto alpha = parse_alpha(parts[3]);
        if (!alpha) return std::nullopt;
        // Alpha is scaled by 255 before the cast, so 0.5 gives 127.5; inf and nan pass the parser
        // and reach this cast as they are.
        color.a = saturating_cast<std::uint8_t>(*alpha * 255.0);
    }
    return color;
}

std::optional<Color> parse_name(std::string_view text) {
    // Names over 20 characters are refused before copying, which keeps the copy inside the 24-byte
    // buffer.
    if (text.size() > 20) return std::nullopt;
    char lowered[24];
    for (std::size_t i = 0; i < text.size(); ++i) lowered[i] = static_cast<char>(std::tolower(static_cast<unsigned char>(text[i])));
    const std::string_view name(lowered, text.size());
    if (name == "transparent") return Color{0, 0, 0, 0};
    // Binary search, so the table must stay sorted by name; the key is lower-cased, so "Red" and
    // "RED" both match.
    const auto& table = detail::css_named_colors;
    const auto it = std::lower_bound(table.begin(), table.end(), name,
                                     [](const detail::NamedColor& entry, std::string_view key) { return entry.name < key; });
    if (it == table.end() || it->name != name) return std::nullopt;
    // The table packs red in bits 16 to 23, green in bits 8 to 15 and blue in the low byte; named
    // colours are opaque.
    return Color::rgb(std::uint8_t(it->rgb >> 16), std::uint8_t(it->rgb >> 8), std::uint8_t(it->rgb));
}

}  // namespace

std::optional<Color> Color::from_css(std::string_view text) {
    text = trim(text);
    if (text.empty()) return std::nullopt;
    // A run of '#' is dropped, so "##fff" parses like "#fff"; the digits are not trimmed again, so
    // "# fff" fails.
    if (text.front() == '#') {
        while (!text.empty() && text.front() == '#') text.remove_prefix(1);
        return parse_hex(text);
    }
    // Cuts off the 5-character prefix and the ')'; the prefix test is case-sensitive, so
    // "RGBA(...)" falls through to the name lookup and fails there.
    if (text.starts_with("rgba(") && text.ends_with(")")) {
        return parse_functional(text.substr(5, text.size() - 6), 4);
    }
    if (text.starts_with("rgb(") && text.ends_with(")")) {
        return parse_functional(text.substr(4, text.size() - 5), 3);
    }
    return parse_name(text);
}

void append_color_css(std::string& out, Color color) {
    static constexpr char hex[] = "0123456789abcdef";
    // Opaque colours take the hex form: Color::rgb(255, 0, 16) becomes "#ff0010".
    if (color.a == 255) {
        const char text[7] = {'#', hex[color.r >> 4], hex[color.r & 15], hex[color.g >> 4],
                              hex[color.g & 15], hex[color.b >> 4], hex[color.b & 15]};
        out.append(text, 7);
        return;
    }
    out.append("rgba(");
    // Each channel is written in decimal and followed by a comma; four characters hold the longest
    // channel, "255".
    for (std::uint8_t channel : {color.r, color.g, color.b}) {
        char digits[4];
        out.append(digits, std::to_chars(digits, digits + sizeof digits, unsigned(channel)).ptr);
        out.push_back(',');
    }
    // Alpha is written as a ÷ 255, so a = 0 gives 0 and the other values give fractions below 1.
    append_shortest(out, color.a / 255.0);
    out.push_back(')');
}

std::string color_to_css(Color color) {
    std::string text;
    append_color_css(text, color);
    return text;
}

}  // namespace mirovak
