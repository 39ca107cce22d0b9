#include <gtest/gtest.h>

#include "mirovak/model/chart.hpp"

namespace mirovak {

TEST(Chart, NewChartHasDefaults) {
    Chart chart = Chart::make(800, 600);
    EXPECT_TRUE(chart.bars.empty());
    EXPECT_EQ(chart.series.kind, 0);
    EXPECT_FALSE(chart.theme.show_grid);
    EXPECT_EQ(chart.dpr, 1.0);
    EXPECT_EQ(chart.theme.background, "#131722");
    EXPECT_EQ(chart.theme.up_color, "#26a69a");
}

TEST(Chart, SeriesKindReplacesWholeConfigAndNothingElse) {
    Chart chart = Chart::make(10, 20).colors("a", "b").grid(true);
    chart.series.line_color = "#fff";
    chart = std::move(chart).line();
    EXPECT_EQ(chart.series.kind, 5);
    EXPECT_FALSE(chart.series.line_color.has_value());
    chart = std::move(chart).area().candlesticks();
    EXPECT_EQ(chart.series.kind, 0);
    EXPECT_EQ(chart.theme.up_color, "a");
    EXPECT_TRUE(chart.theme.show_grid);
    EXPECT_EQ(chart.width, 10u);
}

TEST(Chart, NothingIsDeduplicated) {
    Chart chart = Chart::make(1, 1)
                      .signal(SignalConfig::make(SignalKind::Buy, 3, 1.5))
                      .signal(SignalConfig::make(SignalKind::Buy, 3, 1.5).with_label("x"));
    ASSERT_EQ(chart.signals.size(), 2u);
    EXPECT_EQ(chart.signals[1].label, "x");
    EXPECT_EQ(chart.signals[0].size, 1.0);
}

TEST(Indicator, MacdPresentation) {
    Indicator macd = Indicator::macd("macd_12_26_9", 12, 26, 9);
    EXPECT_EQ(macd.name, "MACD (12,26,9)");
    ASSERT_TRUE(macd.is_separate_pane());
    EXPECT_EQ(std::get<SeparatePanePlacement>(macd.placement).ratio, 0.2);
    EXPECT_TRUE(std::holds_alternative<SymmetricRange>(macd.range_mode));
    ASSERT_EQ(macd.levels.size(), 1u);
    EXPECT_EQ(macd.levels[0].style, "dotted");
    EXPECT_EQ(macd.levels[0].color, "#787b86");
    ASSERT_EQ(macd.vectors.size(), 3u);
    EXPECT_EQ(macd.vectors[0].name, "MACD");
    EXPECT_EQ(macd.vectors[1].name, "Signal");
    EXPECT_EQ(macd.vectors[2].name, "Histogram");
    const auto& histogram = std::get<HistogramVectorStyle>(macd.vectors[2].style.value);
    EXPECT_EQ(histogram.up_color, "#26a69a");
    EXPECT_EQ(histogram.bar_width_factor, 0.8);
}

}  // namespace mirovak
