#pragma once

#include <cstdint>

namespace mirovak {

// Horizontal text alignment, shared by text styles and drawing-tool labels.
enum class TextAlign : std::uint8_t { Start = 0, Center = 1, End = 2 };

}  // namespace mirovak
