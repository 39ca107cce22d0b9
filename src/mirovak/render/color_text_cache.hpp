#pragma once
// The CSS texts of the colours a writer used last, so a colour is formatted
// once and then copied: a chart uses a handful of colours over millions of
// elements, and the translucent form needs the shortest writer.

#include <array>
#include <cstdint>
#include <cstring>

#include "mirovak/render/color.hpp"

namespace mirovak {

class ColorTextCache {
public:
    // Longest CSS text of a colour: "rgba(255,255,255," + 19 characters of
    // alpha + ")" is 37.
    static constexpr std::size_t max_chars = 40;

    // Writes the colour's CSS text (as append_color_css) and returns the end;
    // `out` must hold max_chars.
    char* write(char* out, Color color) {
        const std::uint32_t key = color.packed();
        Entry& entry = entries_[(key * 0x9E3779B1u) >> (32 - index_bits)];
        if (!entry.filled || entry.key != key) fill(entry, color);
        std::memcpy(out, entry.text, max_chars);
        return out + entry.length;
    }

private:
    static constexpr unsigned index_bits = 4;
    struct Entry {
        char text[max_chars];
        std::uint32_t key = 0;
        std::uint8_t length = 0;
        bool filled = false;
    };
    static void fill(Entry& entry, Color color);

    std::array<Entry, 1u << index_bits> entries_{};
};

}  // namespace mirovak
