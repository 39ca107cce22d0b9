#include "mirovak/render/chart_layout.hpp"

#include <algorithm>
#include <cmath>

#include "mirovak/util/saturating_cast.hpp"

namespace mirovak {
namespace {

// Ratios come from indicator builders; one that is not a finite non-negative
// number takes no room rather than spoiling every pane.
double usable_ratio(double ratio) { return std::isfinite(ratio) && ratio > 0.0 ? ratio : 0.0; }

}  // namespace

ChartLayout ChartLayout::compute(std::uint32_t width, std::uint32_t height, std::size_t bar_count,
                                 std::span<const double> ratios) {
    ChartLayout layout;
    layout.width = static_cast<double>(width);
    layout.height = static_cast<double>(height);
    layout.plot_width = std::max(layout.width - price_scale_width, 0.0);
    layout.plot_height = std::max(layout.height - time_scale_height, 0.0);
    layout.integer_plot_width = static_cast<double>(saturating_cast<std::uint32_t>(layout.plot_width));
    layout.bar_count = bar_count;
    layout.bars.spacing = bar_count == 0 ? 0.0 : layout.plot_width / static_cast<double>(bar_count);
    layout.candle_width = std::max(layout.bars.spacing * 0.8, 1.0);

    double sum = 0.0;
    for (double ratio : ratios) sum += usable_ratio(ratio);
    // The tolerance keeps layouts that add up to 0.8 only up to rounding unchanged.
    const double scale = sum > max_separate_share + 1e-9 ? max_separate_share / sum : 1.0;

    const double ch = layout.plot_height;
    layout.price_pane_height = std::max((1.0 - sum * scale) * ch, 0.0);
    layout.panes.reserve(ratios.size());
    double top = layout.price_pane_height + pane_gap;
    for (double ratio : ratios) {
        const double pane_height = std::max(usable_ratio(ratio) * scale * ch - pane_gap, 0.0);
        layout.panes.push_back(PaneBox{top, pane_height});
        top = top + pane_height + pane_gap;
    }
    return layout;
}

}  // namespace mirovak
