#pragma once
// Volume by price over a run of bars: `rows` equal price rows from the lowest
// low to the highest high. Each bar's volume is spread evenly over its
// high-low range, so a row receives the share of the range it covers (a bar
// with high = low puts it all in the row of that price), counted as up volume
// for a bar that closed above its open and as down volume otherwise.
//
// The point of control is the row of most volume (the lowest such row on a
// tie). The value area grows from it, one row at a time towards the neighbour
// of more volume (the upper one on a tie), until it holds 70 % of the volume.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "mirovak/model/bar.hpp"

namespace mirovak {

struct VolumeProfile {
    double low = 0.0;         // price at the bottom of row 0
    double row_height = 0.0;  // in price units, above 0
    std::vector<double> up;   // per row, from the lowest price
    std::vector<double> down;
    std::size_t point_of_control = 0;
    std::size_t value_area_low = 0;   // lowest row of the value area
    std::size_t value_area_high = 0;  // highest row of the value area

    std::size_t rows() const noexcept { return up.size(); }
    double volume(std::size_t row) const noexcept { return up[row] + down[row]; }
    double largest_volume() const noexcept { return volume(point_of_control); }
    double row_bottom(std::size_t row) const noexcept { return low + static_cast<double>(row) * row_height; }
    double row_top(std::size_t row) const noexcept { return row_bottom(row + 1); }
};

// Share of the volume the value area holds.
inline constexpr double value_area_share = 0.7;

// Bars with a high, low or volume that is not finite, or no positive volume,
// are left out. No profile for no rows or no bar left; a run whose prices all
// coincide gets a range of ±0.5 % around that price (±0.5 at price 0).
std::optional<VolumeProfile> volume_profile(std::span<const Bar> bars, std::uint16_t rows);

}  // namespace mirovak
