/*
 * Draws the rows of the volume-profile tools into a render context. profile_row_fraction shapes
 * the schematic rows that fill_profile_rows stacks down the full chart height. fill_volume_rows
 * draws a measured VolumeProfile as an up segment followed by a down segment per row.
 * profile_marks converts the profile's point of control and value-area edges from prices to pixel
 * heights for the marker lines.
 */
#include "mirovak/primitives/volume/profile_rows.hpp"

#include <algorithm>
#include <cmath>

namespace mirovak {

double profile_row_fraction(std::uint16_t row, std::uint16_t rows) noexcept {
    const double half = rows / 2.0;
    // With 24 rows, half is 12: row 0 gives 1 − 12/12 = 0, row 6 gives 0.5, and row 12 gives the
    // full length 1.
    return 1.0 - std::min(std::abs(row - half) / half, 1.0);
}

void fill_profile_rows(RenderContext& context, std::uint16_t rows, double base_x,
                       double longest) {
    // Rows are stacked from the top of the chart, each an equal share of its height.
    const double row_height = context.chart_height() / rows;
    for (std::uint16_t row = 0; row < rows; ++row) {
        context.begin_path();
        context.rect(base_x, row * row_height, profile_row_fraction(row, rows) * longest,
                     row_height);
        context.fill();
    }
}

void fill_volume_rows(RenderContext& context, const VolumeProfile& profile, double base_x,
                      double longest, ProfileColors colors, bool show_value_area) {
    // Scaling by the point-of-control volume makes that row exactly `longest` long, and every
    // other row proportionally shorter.
    const double scale = longest / profile.largest_volume();
    for (std::size_t row = 0; row < profile.rows(); ++row) {
        const bool in_value_area = row >= profile.value_area_low && row <= profile.value_area_high;
        context.set_global_alpha(show_value_area && !in_value_area ? 0.25 : 0.5);
        const double top = context.price_to_y(profile.row_top(row));
        const double height = context.price_to_y(profile.row_bottom(row)) - top;
        double x = base_x;
        for (const auto& [volume, color] : {std::pair{profile.up[row], colors.up},
                                            std::pair{profile.down[row], colors.down}}) {
            // The negated comparison skips zero, negative and NaN volumes alike, so no empty or
            // invalid rectangle is drawn.
            if (!(volume > 0.0)) continue;
            const double length = volume * scale;
            context.set_fill_color(color);
            context.begin_path();
            context.rect(x, top, length, height);
            context.fill();
            // The down segment starts where the up segment ended, so the two sides sit end to end
            // from the base.
            x += length;
        }
    }
    context.set_global_alpha(1.0);
}

ProfileMarks profile_marks(const RenderContext& context, const VolumeProfile& profile) {
    const std::size_t poc = profile.point_of_control;
    // The point of control sits at the middle price of its row; the value area runs from the top
    // of its highest row to the bottom of its lowest.
    return {context.price_to_y((profile.row_bottom(poc) + profile.row_top(poc)) / 2),
            context.price_to_y(profile.row_top(profile.value_area_high)),
            context.price_to_y(profile.row_bottom(profile.value_area_low))};
}

}  // namespace mirovak
