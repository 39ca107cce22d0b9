#pragma once
// Layout of a chart's canvas and the coordinate mappings of its panes: the
// price pane on top, the separate indicator panes below it, the price scale
// on the right and the time scale along the bottom.

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

namespace mirovak {

inline constexpr double price_scale_width = 70.0;
inline constexpr double time_scale_height = 30.0;
// Gap above every separate pane, where its separator line is drawn.
inline constexpr double pane_gap = 4.0;
// Separate panes together take at most this share of the plot height.
inline constexpr double max_separate_share = 0.8;

// Bar index i (fractional allowed) is drawn at x = (i + 0.5) × spacing.
struct BarMapping {
    double spacing = 0.0;

    constexpr double x(double index) const noexcept { return (index + 0.5) * spacing; }
};

// Linear value-to-pixel mapping of a pane, higher values upwards:
// y(v) = bottom − (v − min) ÷ (max − min) × height. A flat mapping puts every
// value at the bottom.
struct ValueMapping {
    double bottom = 0.0;
    double height = 0.0;
    double min = 0.0;
    double max = 0.0;
    bool flat = false;

    constexpr double y(double value) const noexcept {
        return flat ? bottom : bottom - (value - min) / (max - min) * height;
    }
};

// A separate pane's vertical extent.
struct PaneBox {
    double top = 0.0;
    double height = 0.0;
};

struct ChartLayout {
    double width = 0.0;        // W
    double height = 0.0;       // H
    double plot_width = 0.0;   // cw = W − 70, at least 0
    double plot_height = 0.0;  // ch = H − 30, at least 0
    double price_pane_height = 0.0;  // mh
    double candle_width = 0.0;       // max(spacing × 0.8, 1)
    double integer_plot_width = 0.0;  // cw truncated to an unsigned 32-bit integer
    std::size_t bar_count = 0;
    BarMapping bars;
    std::vector<PaneBox> panes;  // one per separate-pane indicator, in order

    // `ratios` are the separate panes' height ratios in indicator order. When
    // they add up to more than 0.8 they are scaled down to 0.8 together, so
    // the price pane keeps a fifth of the plot height.
    static ChartLayout compute(std::uint32_t width, std::uint32_t height, std::size_t bar_count,
                               std::span<const double> ratios);
};

}  // namespace mirovak
