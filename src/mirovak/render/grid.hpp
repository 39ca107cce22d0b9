#pragma once
// The optional grid of the price pane.

#include <cstddef>

#include "mirovak/render/backend.hpp"
#include "mirovak/render/chart_layout.hpp"

namespace mirovak {

// Seven horizontal lines at eighths of the price pane's height, and a
// vertical line at every tenth bar (every bar when there are fewer than 20).
void render_grid(RenderBackend& backend, Color color, double price_pane_height, const BarMapping& bars,
                 std::size_t bar_count, double integer_plot_width);

}  // namespace mirovak
