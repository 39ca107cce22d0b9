#pragma once
// Number writers of the SVG output: fixed-point with 2 or 1 decimals, rounded
// from the exact binary value to nearest with ties to even (as printf and
// std::to_chars do), and the shortest round-trip decimal form without exponent.
// NaN is written "NaN", infinities "inf" and "-inf"; negative zero keeps its sign.

#include <string>
#include <string_view>

namespace mirovak {

// Upper bound of characters any writer below appends for one number (the
// fixed-point form of the largest double has 309 integer digits).
inline constexpr std::size_t max_number_chars = 330;

// Writes `value` with exactly `decimals` digits after the point (1 or 2) into
// `out`, which must hold max_number_chars; returns the end pointer.
char* write_fixed(char* out, double value, int decimals) noexcept;

// Shortest decimal text that reads back to `value`, in fixed notation and
// without a trailing ".0" (2.0 gives "2", 0.5 gives "0.5").
char* write_shortest(char* out, double value) noexcept;

// Appending forms for building texts.
void append_fixed2(std::string& out, double value);
void append_fixed1(std::string& out, double value);
void append_shortest(std::string& out, double value);
std::string format_shortest(double value);

}  // namespace mirovak
