#include "mirovak/primitives/volume/profile_rows.hpp"

#include <algorithm>
#include <cmath>

namespace mirovak {

double profile_row_fraction(std::uint16_t row, std::uint16_t rows) noexcept {
    const double half = rows / 2.0;
    return 1.0 - std::min(std::abs(row - half) / half, 1.0);
}

void fill_profile_rows(RenderContext& context, std::uint16_t rows, double base_x,
                       double longest) {
    const double row_height = context.chart_height() / rows;
    for (std::uint16_t row = 0; row < rows; ++row) {
        context.begin_path();
        context.rect(base_x, row * row_height, profile_row_fraction(row, rows) * longest,
                     row_height);
        context.fill();
    }
}

}  // namespace mirovak
