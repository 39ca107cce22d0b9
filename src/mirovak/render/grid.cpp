/*
 * Draws the price pane's grid straight to the backend in one colour at width 1: horizontal lines
 * across the integer plot width, then vertical lines spaced bar_count ÷ 10 bars apart.
 */
#include "mirovak/render/grid.hpp"

#include <algorithm>

namespace mirovak {

void render_grid(RenderBackend& backend, Color color, double price_pane_height, const BarMapping& bars,
                 std::size_t bar_count, double integer_plot_width) {
    const LineStyle style = LineStyle::solid(color, 1.0);
    for (int k = 1; k <= 7; ++k) {
        const double y = k * price_pane_height * 0.125;
        backend.line(0.0, y, integer_plot_width, y, style);
    }
    // Integer division: 25 bars give step 2, and fewer than 20 give step 1.
    const std::size_t step = std::max<std::size_t>(bar_count / 10, 1);
    for (std::size_t i = 0; i < bar_count; i += step) {
        const double x = bars.x(static_cast<double>(i));
        backend.line(x, 0.0, x, price_pane_height, style);
    }
}

}  // namespace mirovak
