/*
 * Builds a volume-by-price profile for a run of bars. volume_profile first finds the price span of
 * the bars that count and divides it into equal rows. A second pass spreads each counting bar's
 * volume over the rows its range overlaps. It then picks the point of control, and find_value_area
 * widens a row range around it. Both passes use counts, so the span and the distribution see the
 * same bars.
 */
#include "mirovak/primitives/volume/volume_profile.hpp"

#include <algorithm>
#include <cmath>
#include <limits>

#include "mirovak/util/saturating_cast.hpp"

namespace mirovak {
namespace {

bool counts(const Bar& bar) noexcept {
    return std::isfinite(bar.high) && std::isfinite(bar.low) && std::isfinite(bar.volume) && bar.volume > 0.0;
}

// Needs point_of_control already set. With volumes [10, 30, 50, 20] the total is 110 and the
// target 77; starting at row 2 (50), the row below (30) beats the row above (20), giving 80 and
// the area rows 1 to 2.
void find_value_area(VolumeProfile& profile) {
    double total = 0.0;
    for (std::size_t row = 0; row < profile.rows(); ++row) total += profile.volume(row);
    const double target = value_area_share * total;
    std::size_t low = profile.point_of_control;
    std::size_t high = low;
    double held = profile.volume(low);
    while (held < target) {
        const bool can_rise = high + 1 < profile.rows();
        const bool can_fall = low > 0;
        // Stops once every row is included, which can happen before the target when rounding keeps
        // the held sum just under it.
        if (!can_rise && !can_fall) break;
        // -1 is below any real row volume, so a missing neighbour never wins over an existing one.
        const double above = can_rise ? profile.volume(high + 1) : -1.0;
        const double below = can_fall ? profile.volume(low - 1) : -1.0;
        if (above >= below) {
            held += above;
            ++high;
        } else {
            held += below;
            --low;
        }
    }
    profile.value_area_low = low;
    profile.value_area_high = high;
}

}  // namespace

std::optional<VolumeProfile> volume_profile(std::span<const Bar> bars, std::uint16_t rows) {
    if (rows == 0) return std::nullopt;
    // The bounds start inverted so the first counting bar sets both.
    double low = std::numeric_limits<double>::infinity();
    double high = -low;
    for (const Bar& bar : bars) {
        if (!counts(bar)) continue;
        low = std::fmin(low, std::fmin(bar.low, bar.high));
        high = std::fmax(high, std::fmax(bar.low, bar.high));
    }
    // When no bar counted, low is still +infinity and high −infinity, so this returns no profile.
    if (!(low <= high)) return std::nullopt;
    if (low == high) {
        // A flat run at price 100 becomes 99.5 to 100.5; at price 0, −0.5 to 0.5.
        const double half = low == 0.0 ? 0.5 : std::abs(low) * 0.005;
        low -= half;
        high += half;
    }

    VolumeProfile profile;
    profile.low = low;
    profile.row_height = (high - low) / rows;
    profile.up.assign(rows, 0.0);
    profile.down.assign(rows, 0.0);
    const std::size_t last_row = rows - 1u;
    const auto row_of = [&](double price) {
        // A price at the very top maps one past the last row and is clamped back. With low 100,
        // row height 1 and 10 rows, price 110 gives row 10, clamped to 9.
        return std::min(saturating_cast<std::size_t>((price - low) / profile.row_height), last_row);
    };
    for (const Bar& bar : bars) {
        if (!counts(bar)) continue;
        std::vector<double>& side = bar.is_bullish() ? profile.up : profile.down;
        const double bottom = std::fmin(bar.low, bar.high);
        const double top = std::fmax(bar.low, bar.high);
        const std::size_t first = row_of(bottom);
        const std::size_t last = row_of(top);
        // A bar with no range, or lying within one row, puts all its volume in that row rather
        // than dividing by a zero range.
        if (!(top > bottom) || first == last) {
            side[first] += bar.volume;
            continue;
        }
        // A bar from 100 to 104 with volume 400 gives 100 per price unit, so a row from 102 to 103
        // receives 100.
        const double per_price = bar.volume / (top - bottom);
        for (std::size_t row = first; row <= last; ++row) {
            const double covered = std::fmin(top, profile.row_top(row)) - std::fmax(bottom, profile.row_bottom(row));
            if (covered > 0.0) side[row] += per_price * covered;
        }
    }

    // The scan starts from row 0, and only a strictly larger volume moves the point of control.
    for (std::size_t row = 1; row < profile.rows(); ++row) {
        if (profile.volume(row) > profile.volume(profile.point_of_control)) profile.point_of_control = row;
    }
    find_value_area(profile);
    return profile;
}

}  // namespace mirovak
