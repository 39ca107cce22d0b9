#pragma once
// UTF-8 sequence checking for texts that reach the output unchecked.

#include <cstddef>
#include <string_view>

namespace mirovak {

struct Utf8Sequence {
    std::size_t length = 0;  // bytes the sequence takes; at least 1 before the end
    bool valid = false;      // false: an ill-formed sequence to be replaced as a whole
};

// The sequence starting at byte `at` (< text.size()). A well-formed sequence
// gives its length; an ill-formed one gives the length of its longest
// well-formed prefix (at least one byte), so that each such part can be
// replaced by one U+FFFD. Overlong forms, surrogates and code points above
// U+10FFFF are ill-formed.
constexpr Utf8Sequence utf8_sequence(std::string_view text, std::size_t at) noexcept {
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
    const unsigned char lead = byte(at);
    if (lead < 0x80) return {1, true};
    std::size_t length = 0;
    unsigned char low = 0x80;   // bounds of the second byte
    unsigned char high = 0xBF;
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        if (lead == 0xE0) low = 0xA0;   // overlong
        if (lead == 0xED) high = 0x9F;  // surrogates
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        if (lead == 0xF0) low = 0x90;   // overlong
        if (lead == 0xF4) high = 0x8F;  // above U+10FFFF
    } else {
        return {1, false};
    }
    // `text.size() - at` cannot wrap: `at` lies inside the text.
    const std::size_t available = text.size() - at;
    for (std::size_t k = 1; k < length; ++k) {
        if (k >= available) return {k, false};
        const unsigned char next = byte(at + k);
        if (next < (k == 1 ? low : 0x80) || next > (k == 1 ? high : 0xBF)) return {k, false};
    }
    return {length, true};
}

}  // namespace mirovak
