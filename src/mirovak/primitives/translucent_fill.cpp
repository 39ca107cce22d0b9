/*
 * Makes translucent fill colours by turning an opacity into one alpha byte and appending it to the
 * stroke colour as two hex digits. The two public fills share that step and differ only in how
 * much of the stroke they keep and in the case of the digits.
 */
#include "mirovak/primitives/translucent_fill.hpp"

#include "mirovak/util/saturating_cast.hpp"

namespace mirovak {

namespace {

void append_hex_byte(std::string& out, std::uint8_t byte, const char* digits) {
    // The high nibble comes first, so alpha 0x33 becomes "33" and 0x19 becomes "19".
    out += digits[byte >> 4];
    out += digits[byte & 0x0F];
}

bool is_continuation_byte(char byte) noexcept {
    return (static_cast<unsigned char>(byte) & 0xC0) == 0x80;
}

}  // namespace

std::uint8_t opacity_alpha(double opacity) noexcept {
    return saturating_cast<std::uint8_t>(opacity * 255.0);
}

std::optional<std::string> hex_rgb_fill(std::string_view stroke, double opacity) {
    constexpr std::size_t rgb_length = 7;
    if (stroke.size() < rgb_length) return std::nullopt;
    // A byte of the form 10xxxxxx at index 7 means the 7-byte cut would end partway through a
    // UTF-8 character.
    if (stroke.size() > rgb_length && is_continuation_byte(stroke[rgb_length])) return std::nullopt;
    std::string fill(stroke.substr(0, rgb_length));
    append_hex_byte(fill, opacity_alpha(opacity), "0123456789abcdef");
    return fill;
}

std::string suffixed_fill(std::string_view stroke, double opacity) {
    std::string fill(stroke);
    append_hex_byte(fill, opacity_alpha(opacity), "0123456789ABCDEF");
    return fill;
}

}  // namespace mirovak
