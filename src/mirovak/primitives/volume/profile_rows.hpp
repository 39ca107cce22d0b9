#pragma once
// The schematic profile of the volume-profile tools: `rows` horizontal bars
// filling the drawing height, longest in the middle row and falling off
// linearly to length 0 at the top and bottom.

#include <cstdint>

#include "mirovak/primitives/render_context.hpp"

namespace mirovak {

// Length of row `row` of `rows` as a fraction of the longest: 1 − min(|row − n/2| / (n/2), 1).
double profile_row_fraction(std::uint16_t row, std::uint16_t rows) noexcept;

// Each row as begin_path, rect(base_x, row × row height, length, row height), fill.
void fill_profile_rows(RenderContext& context, std::uint16_t rows, double base_x,
                       double longest);

}  // namespace mirovak
