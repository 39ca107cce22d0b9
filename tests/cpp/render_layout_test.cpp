/*
 * Checks ChartLayout::compute, which splits a canvas into a plot area, a price pane and indicator
 * panes stacked below it, each sized as a fraction of the plot height.
 */
#include "mirovak/render/chart_layout.hpp"

#include <gtest/gtest.h>

#include <vector>

namespace mirovak {
namespace {

// The plot is 70 narrower and 30 shorter than the canvas. 100 bars over 730 give spacing 7.3, and
// candles take 0.8 of that (5.84). Bar i is centred at (i + 0.5) × spacing, so 2.5 maps to 21.9.
TEST(RenderLayout, StandardCanvasWithMacdPane) {
    const std::vector<double> ratios{0.2};
    // The pane gets 0.2 × 570 = 114, less a 4-pixel gap above it: top 456 + 4, height 110.
    const ChartLayout layout = ChartLayout::compute(800, 600, 100, ratios);
    EXPECT_EQ(layout.plot_width, 730);
    EXPECT_EQ(layout.plot_height, 570);
    EXPECT_DOUBLE_EQ(layout.bars.spacing, 7.3);
    EXPECT_DOUBLE_EQ(layout.candle_width, 5.84);
    EXPECT_EQ(layout.integer_plot_width, 730);
    EXPECT_DOUBLE_EQ(layout.price_pane_height, 456);
    ASSERT_EQ(layout.panes.size(), 1u);
    EXPECT_DOUBLE_EQ(layout.panes[0].top, 460);
    EXPECT_DOUBLE_EQ(layout.panes[0].height, 110);
    EXPECT_DOUBLE_EQ(layout.bars.x(2.5), 21.9);
}

TEST(RenderLayout, TwoPanesStackBelowThePricePane) {
    const std::vector<double> ratios{0.2, 0.12};
    // Price keeps 570 × 0.68 = 387.6. The second pane starts at 391.6 + 110 + 4 = 505.6.
    const ChartLayout layout = ChartLayout::compute(800, 600, 10, ratios);
    EXPECT_DOUBLE_EQ(layout.price_pane_height, 387.6);
    EXPECT_DOUBLE_EQ(layout.panes[0].top, 391.6);
    EXPECT_DOUBLE_EQ(layout.panes[0].height, 110);
    EXPECT_DOUBLE_EQ(layout.panes[1].top, 505.6);
    EXPECT_DOUBLE_EQ(layout.panes[1].height, 64.4);
}

TEST(RenderLayout, PanesBeyondFourFifthsAreScaledDown) {
    // MACD and four 0.15 panes add up to 0.8 and keep their sizes exactly.
    const std::vector<double> full{0.2, 0.15, 0.15, 0.15, 0.15};
    const ChartLayout kept = ChartLayout::compute(800, 600, 10, full);
    double sum = 0;
    for (double ratio : full) sum += ratio;
    EXPECT_EQ(kept.price_pane_height, (1 - sum) * 570);
    EXPECT_EQ(kept.panes[1].height, 0.15 * 570 - 4);

    const std::vector<double> crowded{0.2, 0.2, 0.2, 0.2, 0.2, 0.2};
    // Ratios summing to 1.2 are shrunk to share 0.8, and the last pane ends exactly at 570.
    const ChartLayout scaled = ChartLayout::compute(800, 600, 10, crowded);
    EXPECT_NEAR(scaled.price_pane_height, 0.2 * 570, 1e-9);
    double bottom = 0;
    for (const PaneBox& pane : scaled.panes) {
        EXPECT_NEAR(pane.height, 0.8 / 6 * 570 - 4, 1e-9);
        bottom = pane.top + pane.height;
    }
    EXPECT_NEAR(bottom, 570, 1e-9);
}

TEST(RenderLayout, TinyCanvasClampsSizesAtZero) {
    const std::vector<double> ratios{0.2, 0.3};
    // The canvas is smaller than the scale margins, so sizes stop at 0 while the candle width
    // keeps a floor of 1.
    const ChartLayout layout = ChartLayout::compute(20, 10, 3, ratios);
    EXPECT_EQ(layout.plot_width, 0);
    EXPECT_EQ(layout.plot_height, 0);
    EXPECT_EQ(layout.price_pane_height, 0);
    EXPECT_EQ(layout.bars.spacing, 0);
    EXPECT_EQ(layout.candle_width, 1);
    for (const PaneBox& pane : layout.panes) EXPECT_EQ(pane.height, 0);
}

}  // namespace
}  // namespace mirovak
