#pragma once
// The rows of the volume-profile tools.
//
// Without bars to measure, a schematic profile: `rows` horizontal bars
// filling the drawing height, longest in the middle row and falling off
// linearly to length 0 at the top and bottom.
//
// With a measured VolumeProfile, each row spans its prices and its length
// follows its volume (the row of most volume is `longest` long): the up
// volume first from the base, then the down volume after it, each in its
// colour and filled at half opacity (a quarter outside the value area when
// that is shown).

#include <cstdint>
#include <string_view>

#include "mirovak/primitives/render_context.hpp"
#include "mirovak/primitives/volume/volume_profile.hpp"

namespace mirovak {

// Length of row `row` of `rows` as a fraction of the longest: 1 − min(|row − n/2| / (n/2), 1).
double profile_row_fraction(std::uint16_t row, std::uint16_t rows) noexcept;

// Each row as begin_path, rect(base_x, row × row height, length, row height), fill.
void fill_profile_rows(RenderContext& context, std::uint16_t rows, double base_x,
                       double longest);

struct ProfileColors {
    std::string_view up;
    std::string_view down;
};

// Ends with the global alpha at 1.
void fill_volume_rows(RenderContext& context, const VolumeProfile& profile, double base_x,
                      double longest, ProfileColors colors, bool show_value_area);

// Pixel heights of the point of control (its middle) and of the value area's
// top and bottom edges.
struct ProfileMarks {
    double point_of_control;
    double value_area_top;
    double value_area_bottom;
};
ProfileMarks profile_marks(const RenderContext& context, const VolumeProfile& profile);

}  // namespace mirovak
