#pragma once
// Fill colours made from a tool's stroke colour and an opacity: the opacity
// becomes an alpha byte (× 255, limited to 0 .. 255, truncated; NaN gives 0)
// appended as two hexadecimal digits.
//
//   hex_rgb_fill     the stroke's first 7 characters ("#RRGGBB") and lower-case
//                    digits: "#2196F3", 0.2 -> "#2196F333" (channels)
//   suffixed_fill    the whole stroke text and upper-case digits:
//                    "#2196F3", 0.1 -> "#2196F319" (wedges)

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace mirovak {

std::uint8_t opacity_alpha(double opacity) noexcept;

// Absent when the stroke has fewer than 7 bytes or its first 7 bytes end
// inside a multi-byte character: no "#RRGGBB" can be cut from it.
std::optional<std::string> hex_rgb_fill(std::string_view stroke, double opacity);

std::string suffixed_fill(std::string_view stroke, double opacity);

}  // namespace mirovak
