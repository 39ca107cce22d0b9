#pragma once
// Checks of rendered documents shared by the render fuzz test and the fuzz
// targets: valid UTF-8, and no non-finite number in an attribute value.

#include <cstddef>
#include <string>
#include <string_view>

namespace mirovak::testing {

// The first invalid UTF-8 sequence's offset, or npos: overlong forms,
// surrogates and code points above U+10FFFF are invalid.
inline std::size_t invalid_utf8_at(std::string_view text) {
    const auto* bytes = reinterpret_cast<const unsigned char*>(text.data());
    for (std::size_t i = 0; i < text.size();) {
        const unsigned char lead = bytes[i];
        std::size_t length = 0;
        unsigned char low = 0x80, high = 0xBF;  // bounds of the second byte
        if (lead < 0x80) length = 1;
        else if (lead >= 0xC2 && lead <= 0xDF) length = 2;
        else if (lead >= 0xE0 && lead <= 0xEF) length = 3, low = lead == 0xE0 ? 0xA0 : 0x80, high = lead == 0xED ? 0x9F : 0xBF;
        else if (lead >= 0xF0 && lead <= 0xF4) length = 4, low = lead == 0xF0 ? 0x90 : 0x80, high = lead == 0xF4 ? 0x8F : 0xBF;
        else return i;
        if (length > text.size() - i) return i;
        for (std::size_t k = 1; k < length; ++k) {
            const unsigned char byte = bytes[i + k];
            if (byte < (k == 1 ? low : 0x80) || byte > (k == 1 ? high : 0xBF)) return i;
        }
        i += length;
    }
    return std::string_view::npos;
}

// The first attribute value holding a non-finite number, or empty.
inline std::string non_finite_attribute(std::string_view document) {
    for (std::size_t at = document.find("=\""); at != std::string_view::npos; at = document.find("=\"", at + 2)) {
        const std::size_t end = document.find('"', at + 2);
        if (end == std::string_view::npos) break;
        const std::string_view value = document.substr(at + 2, end - at - 2);
        for (std::string_view word : {"nan", "NaN", "inf", "Inf"}) {
            if (value.find(word) != std::string_view::npos) return std::string(value);
        }
    }
    return {};
}

}  // namespace mirovak::testing
