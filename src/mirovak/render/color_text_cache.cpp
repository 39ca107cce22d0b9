/*
 * Formats a colour once into its cache slot, cut to max_chars, and records its packed key and
 * length so write can copy the text afterwards.
 */
#include "mirovak/render/color_text_cache.hpp"

#include <algorithm>
#include <string>

namespace mirovak {

void ColorTextCache::fill(Entry& entry, Color color) {
    std::string text;
    append_color_css(text, color);
    const std::size_t length = std::min(text.size(), max_chars);
    std::memcpy(entry.text, text.data(), length);
    entry.key = color.packed();
    entry.length = static_cast<std::uint8_t>(length);
    entry.filled = true;
}

}  // namespace mirovak
