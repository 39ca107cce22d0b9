// Worked examples of the overlays no library defines the same way (ATR bands,
// Supertrend, ZigZag) and the session rules of pivots and VWAP.

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <vector>

#include "mirovak/indicators/channels.hpp"
#include "mirovak/indicators/pivot_points.hpp"
#include "mirovak/indicators/sessions.hpp"
#include "mirovak/indicators/trend_overlays.hpp"
#include "mirovak/indicators/vwap.hpp"
#include "series_expectations.hpp"

namespace mirovak::indicators {
namespace {

using test_support::expect_series;
using test_support::within;

constexpr double nan = std::numeric_limits<double>::quiet_NaN();

// Bars (h, l, c) of the worked examples.
struct Bars {
    std::vector<double> highs{11, 12, 13, 14, 12, 11, 10, 12, 13};
    std::vector<double> lows{9, 10, 11, 12, 10, 8, 7, 9, 11};
    std::vector<double> closes{10, 11, 12, 13, 10.5, 9, 8, 11.5, 12.5};

    Bars first(std::size_t count) const {
        Bars bars;
        bars.highs.resize(count);
        bars.lows.resize(count);
        bars.closes.resize(count);
        return bars;
    }
};

TEST(IndicatorsOverlays, AtrBandsWorkedExample) {
    const Bars bars = Bars{}.first(6);
    const BandSeries bands = atr_bands(bars.highs, bars.lows, bars.closes, 3, 2.0);
    expect_series(bands.middle, {nan, nan, 11, 12, 11.83333, 10.83333}, within(1e-4));
    expect_series(bands.upper, {nan, nan, nan, 16, 16.5, 15.94444}, within(1e-4));
    expect_series(bands.lower, {nan, nan, nan, 8, 7.16667, 5.72222}, within(1e-4));
}

TEST(IndicatorsOverlays, SupertrendWorkedExample) {
    const Bars bars;
    const SupertrendSeries trend = supertrend(bars.highs, bars.lows, bars.closes, 3, 1.0);
    expect_series(trend.line, {nan, nan, nan, 11, 13.33333, 12.05556, 11.20370, 7.36420, 9.24280}, within(1e-4));
    expect_series(trend.direction, {nan, nan, nan, 1, -1, -1, -1, 1, 1});
}

TEST(IndicatorsOverlays, ZigZagMarksConfirmedPivotsAndTheLastExtreme) {
    const std::vector<double> closes{100, 104, 106, 103, 100, 99, 104, 105};
    expect_series(zigzag(closes, 5.0), {100, nan, 106, nan, nan, 99, nan, 105});
    // No move of 5 %: only the first close; flat closes never pivot, even at 0 %.
    expect_series(zigzag(std::vector<double>{100, 103, 98, 101}, 5.0), {100, nan, nan, nan});
    expect_series(zigzag(std::vector<double>{5, 5, 5, 6, 6, 4}, 0.0), {5, nan, nan, 6, nan, 4});
    // A NaN close is skipped, also at the start.
    expect_series(zigzag(std::vector<double>{nan, 100, nan, 110, 90}, 5.0), {nan, 100, nan, 110, 90});
    for (double deviation : {-1.0, nan}) {
        expect_series(zigzag(closes, deviation), std::vector<double>(closes.size(), nan));
    }
}

TEST(IndicatorsOverlays, ParabolicSarStartsShortOnAFallingSecondBar) {
    // The low falls by 2 while the high falls too: short, the stop starts at
    // the first high and moves 2 % (then 4 % after a new low) towards the low.
    const Series sar = psar(std::vector<double>{10, 9.5, 9}, std::vector<double>{9, 7, 6});
    expect_series(sar, {nan, 10, 9.94}, within(1e-12));
    EXPECT_TRUE(std::isnan(psar(std::vector<double>{10}, std::vector<double>{9})[0]));
}

TEST(IndicatorsOverlays, IchimokuSpansLeadAndTheLaggingLineTrails) {
    std::vector<double> highs, lows, closes;
    for (int i = 0; i < 90; ++i) {
        highs.push_back(i + 2.0);
        lows.push_back(i);
        closes.push_back(i + 1.0);
    }
    const IchimokuSeries lines = ichimoku(highs, lows, closes);
    auto first_value = [](const Series& series) {
        std::size_t i = 0;
        while (i < series.size() && std::isnan(series[i])) ++i;
        return i;
    };
    EXPECT_EQ(first_value(lines.tenkan), 8u);
    EXPECT_EQ(first_value(lines.kijun), 25u);
    EXPECT_EQ(first_value(lines.senkou_a), 51u);
    EXPECT_EQ(first_value(lines.senkou_b), 77u);
    // Midpoint of bars 0..8 is (10 + 0) / 2; it is drawn 26 bars later.
    EXPECT_EQ(lines.tenkan[8], 5.0);
    EXPECT_EQ(lines.senkou_a[51], (lines.tenkan[25] + lines.kijun[25]) / 2.0);
    EXPECT_EQ(lines.senkou_b[77], (53.0 + 0.0) / 2.0);
    EXPECT_EQ(lines.chikou[0], closes[26]);
    EXPECT_EQ(lines.chikou[63], closes[89]);
    for (std::size_t i = 64; i < 90; ++i) EXPECT_TRUE(std::isnan(lines.chikou[i])) << i;
}

constexpr std::int64_t hour = 3600;
constexpr std::int64_t day = seconds_per_day;

TEST(IndicatorsSessions, MedianSpacingDecidesAndDaysRoundDown) {
    EXPECT_TRUE(is_intraday(std::vector<std::int64_t>{0, hour, 2 * hour, 3 * day}));
    // Weekends do not make daily bars intraday, and vice versa.
    EXPECT_FALSE(is_intraday(std::vector<std::int64_t>{0, day, 2 * day, 5 * day, 6 * day}));
    EXPECT_FALSE(is_intraday(std::vector<std::int64_t>{42}));
    EXPECT_EQ(utc_day(-1), -1);
    EXPECT_EQ(utc_day(day - 1), 0);
    // The spacing of timestamps at both ends of the range saturates instead of overflowing.
    EXPECT_FALSE(is_intraday(std::vector<std::int64_t>{std::numeric_limits<std::int64_t>::min(),
                                                       std::numeric_limits<std::int64_t>::max()}));
    const std::vector<std::int64_t> times{-hour, 0, hour, day + hour};
    std::vector<std::size_t> opening;
    for (std::size_t i = 1; i < times.size(); ++i) {
        if (opens_session(times, i, is_intraday(times))) opening.push_back(i);
    }
    EXPECT_EQ(opening, (std::vector<std::size_t>{1, 3}));
    EXPECT_TRUE(opens_session(std::vector<std::int64_t>{0, 60}, 1, false));
}

TEST(IndicatorsPivotPoints, IntradayBarsUseThePreviousUtcDayFlat) {
    // Day 0: three bars (H 12, L 8, last close 10); day 1: two bars.
    const std::vector<std::int64_t> times{10 * hour, 11 * hour, 12 * hour, day + 10 * hour, day + 11 * hour};
    const std::vector<double> highs{11, 12, nan, 20, 21};
    const std::vector<double> lows{9, 8, 9.5, 19, 18};
    const std::vector<double> closes{10, 11, 10, 20, 20};
    const PivotSeries levels = pivot_points(highs, lows, closes, times);
    expect_series(levels.pivot, {nan, nan, nan, 10, 10});
    expect_series(levels.r1, {nan, nan, nan, 12, 12});
    expect_series(levels.s1, {nan, nan, nan, 8, 8});
    expect_series(levels.r2, {nan, nan, nan, 14, 14});
    expect_series(levels.s2, {nan, nan, nan, 6, 6});
    expect_series(levels.r3, {nan, nan, nan, 16, 16});
    expect_series(levels.s3, {nan, nan, nan, 4, 4});
}

TEST(IndicatorsPivotPoints, DailyBarsUseThePreviousBar) {
    const std::vector<std::int64_t> times{0, day, 2 * day};
    const PivotSeries levels =
        pivot_points(std::vector<double>{12, 15, 13}, std::vector<double>{8, 9, 10}, std::vector<double>{10, 12, 11},
                     times);
    expect_series(levels.pivot, {nan, 10, 12});
    expect_series(levels.r1, {nan, 12, 15});
}

TEST(IndicatorsVwap, ResetsEachUtcDayOnIntradayBarsOnly) {
    const std::vector<double> highs{3, 6, 9, 3};
    const std::vector<double> lows{3, 6, 9, 3};
    const std::vector<double> closes{3, 6, 9, 3};
    const std::vector<double> volumes{1, 3, 0, 2};
    const std::vector<std::int64_t> intraday{hour, 2 * hour, day + hour, day + 2 * hour};
    // Day 1 starts with no volume: NaN until some trades.
    expect_series(vwap(highs, lows, closes, volumes, intraday), {3, 5.25, nan, 3}, within(1e-12));
    const std::vector<std::int64_t> daily{0, day, 2 * day, 3 * day};
    expect_series(vwap(highs, lows, closes, volumes, daily), {3, 5.25, 5.25, 4.5}, within(1e-12));
    // A bar without a price is a gap; the totals carry on.
    const std::vector<double> gap{3, nan, 9, 3};
    expect_series(vwap(gap, lows, closes, volumes, daily), {3, nan, 3, 3}, within(1e-12));
}

}  // namespace
}  // namespace mirovak::indicators
