/*
 * Tests the value ranges that panes are scaled to. calculate_indicator_range follows an
 * indicator's range mode (auto, fixed, symmetric, price), price_pane_range spans the bars plus the
 * overlay values, settle_pane_range turns a raw range into a finite, open one, and largest_volume
 * finds the top bar volume. Across the cases, non-finite inputs and hidden vectors are left out,
 * and the padding used is 10 % of the span for indicator values and 5 % for price panes. The
 * with_values helper builds an indicator with one visible line vector.
 */
#include "mirovak/render/value_range.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

namespace mirovak {
namespace {

constexpr double nan = std::numeric_limits<double>::quiet_NaN();
constexpr double inf = std::numeric_limits<double>::infinity();

// The indicator carries a single line vector holding `values`, scaled by `mode`.
Indicator with_values(IndicatorRangeMode mode, std::vector<double> values) {
    IndicatorVector vector = IndicatorVector::make("v", VectorStyle::line("#fff", 1));
    vector.values = std::move(values);
    Indicator indicator = Indicator::make("x", "X").add_vector(std::move(vector));
    indicator.range_mode = mode;
    return indicator;
}

TEST(RenderValueRange, IndicatorRangeByMode) {
    struct Case {
        IndicatorRangeMode mode;
        std::vector<double> values;
        ValueRange expected;
    } cases[] = {
        {AutoRange{}, {1, nan, 3, inf}, {0.8, 3.2}},
        // All values equal: centred on them (a constant NVI of 1000 stays inside).
        {AutoRange{}, {5, nan, 5}, {4, 6}},
        {AutoRange{}, {1000}, {999, 1001}},
        {AutoRange{}, {}, {0, 100}},
        {FixedRange{-2, 7}, {100}, {-2, 7}},
        {SymmetricRange{}, {-3, 2, -inf}, {-3.3000000000000003, 3.3000000000000003}},
    };
    for (const Case& c : cases) {
        const ValueRange range = calculate_indicator_range({}, with_values(c.mode, c.values));
        EXPECT_DOUBLE_EQ(range.min, c.expected.min);
        EXPECT_DOUBLE_EQ(range.max, c.expected.max);
    }
}

TEST(RenderValueRange, HiddenVectorsWidenNoRange) {
    // A supertrend's ±1 direction next to its price-like line.
    IndicatorVector direction = IndicatorVector::make("Direction", VectorStyle::hidden());
    direction.values = {1, -1, 1};
    const auto with_direction = [&](IndicatorRangeMode mode, std::vector<double> values) {
        return with_values(mode, std::move(values)).add_vector(direction);
    };
    const std::vector<Bar> bars{{0, 0, 110, 100, 0, 0}};
    const Indicator overlay = with_direction(AutoRange{}, {105});
    const Indicator* overlays[] = {&overlay};
    // The bars and the 105 give 100..110, padded by 5 % of 10; the ±1 values are ignored.
    EXPECT_EQ(price_pane_range(bars, overlays), (ValueRange{99.5, 110.5}));
    // 50..60 is padded by 10 % of 10.
    EXPECT_EQ(calculate_indicator_range({}, with_direction(AutoRange{}, {50, 60})), (ValueRange{49, 61}));
    EXPECT_EQ(calculate_indicator_range({}, with_direction(SymmetricRange{}, {0.5})), (ValueRange{-0.55, 0.55}));
    // With only hidden values, the default 0..100 is used.
    EXPECT_EQ(calculate_indicator_range({}, with_direction(AutoRange{}, {})), (ValueRange{0, 100}));
}

TEST(RenderValueRange, SymmetricPaneWithoutValuesSpansItsLevels) {
    Indicator cci = with_values(SymmetricRange{}, {nan, nan});
    cci = std::move(cci).add_level(IndicatorLevel::make("#fff", 100)).add_level(IndicatorLevel::make("#fff", -100));
    // All values are NaN, so the levels ±100 set the span, widened by 10 %.
    EXPECT_EQ(calculate_indicator_range({}, cci), (ValueRange{-110, 110}));
    // A symmetric range around a lone zero becomes ±1.
    EXPECT_EQ(calculate_indicator_range({}, with_values(SymmetricRange{}, {0})), (ValueRange{-1, 1}));
}

TEST(RenderValueRange, PriceModeUsesFiniteLowsAndHighs) {
    const std::vector<Bar> bars{{0, 0, 110, 100, 0, 0}, {0, 0, inf, -inf, 0, 0}, {0, 0, 120, 90, 0, 0}};
    Indicator indicator = Indicator::make("p", "P");
    indicator.range_mode = PriceRange{};
    // The bar with infinite extremes is skipped: 90..120 widened by 1.5 each side.
    const ValueRange range = calculate_indicator_range(bars, indicator);
    EXPECT_DOUBLE_EQ(range.min, 88.5);
    EXPECT_DOUBLE_EQ(range.max, 121.5);
    const ValueRange empty = calculate_indicator_range({}, indicator);
    // With no bars, the raw range is left empty (inf, −inf) for settle_pane_range to handle.
    EXPECT_EQ(empty.min, inf);
    EXPECT_EQ(empty.max, -inf);
}

TEST(RenderValueRange, SettledPaneRangeIsFiniteAndOpen) {
    // Non-finite ends, and ends whose span overflows to infinity, give the default 0..100.
    EXPECT_EQ(settle_pane_range({inf, -inf}), (ValueRange{0, 100}));
    EXPECT_EQ(settle_pane_range({nan, 1}), (ValueRange{0, 100}));
    EXPECT_EQ(settle_pane_range({-1e308, 1.7e308}), (ValueRange{0, 100}));
    // A flat range is opened by 1 each way.
    EXPECT_EQ(settle_pane_range({5, 5}), (ValueRange{4, 6}));
    const ValueRange nearly_flat = settle_pane_range({1e12, 1e12 + 1e-4});
    EXPECT_NEAR(nearly_flat.min, 1e12 - 1, 1e-3);
    EXPECT_NEAR(nearly_flat.max, 1e12 + 1, 1e-3);
    // Where a pad of 1 vanishes, 5 % of the value is used.
    const ValueRange huge = settle_pane_range({1e20, 1e20});
    EXPECT_DOUBLE_EQ(huge.min, 0.95e20);
    EXPECT_DOUBLE_EQ(huge.max, 1.05e20);
    // A finite, open range passes through unchanged.
    EXPECT_EQ(settle_pane_range({-2, 7}), (ValueRange{-2, 7}));
}

TEST(RenderValueRange, PricePaneRange) {
    const std::vector<Bar> bars{{0, 0, 110, 100, 0, 0}, {0, nan, 120, nan, 0, 0}};
    // Overlay values beyond the bars widen the range; infinities do not.
    Indicator overlay = with_values(AutoRange{}, {130, inf, nan});
    const Indicator* overlays[] = {&overlay};
    const ValueRange widened = price_pane_range(bars, overlays);
    // The NaN low is skipped and the overlay's 130 raises the top: 100..130 padded by 1.5.
    EXPECT_DOUBLE_EQ(widened.min, 98.5);
    EXPECT_DOUBLE_EQ(widened.max, 131.5);

    EXPECT_EQ(price_pane_range({}, {}), (ValueRange{0, 100}));
    const std::vector<Bar> flat{{0, 50, 50, 50, 50, 0}};
    // A flat price is opened by 5 % of its value, 2.5.
    EXPECT_EQ(price_pane_range(flat, {}), (ValueRange{47.5, 52.5}));
    const std::vector<Bar> zero{{0, 0, 0, 0, 0, 0}};
    // A flat zero cannot use 5 % of itself, so it opens by 1.
    EXPECT_EQ(price_pane_range(zero, {}), (ValueRange{-1, 1}));
    const std::vector<Bar> nearly_flat{{0, 0, 1e6 + 1e-6, 1e6, 0, 0}};
    // A span of 1e-6 at 1e6 is widened to 5 % of the price.
    EXPECT_NEAR(price_pane_range(nearly_flat, {}).min, 1e6 - 5e4, 1e-6);
    const std::vector<Bar> broken{{0, nan, inf, -inf, nan, 0}};
    // A bar with no finite price gives the default range.
    EXPECT_EQ(price_pane_range(broken, {}), (ValueRange{0, 100}));
}

// Long enough to be split among workers: extremes and bad values in different
// parts must give what one pass gives.
TEST(RenderValueRange, LongSeriesSplitAmongWorkers) {
    std::vector<Bar> bars;
    for (std::size_t i = 0; i < 300'000; ++i) {
        // Highs cycle through 120..124, lows through 100..106, and volumes through 0..999.
        bars.push_back({0, 0, 120.0 + static_cast<double>(i % 5), 100.0 + static_cast<double>(i % 7), 0,
                        static_cast<double>(i % 1000)});
    }
    bars[5].high = 500;
    bars[6].high = inf;
    bars[299'990].low = 3;
    bars[150'000].low = nan;
    bars[7].volume = inf;
    bars[299'999].volume = 1e9;
    std::vector<double> values(300'000, 110.0);
    values[150'001] = 1.0;
    values[2] = -inf;
    Indicator overlay = with_values(AutoRange{}, values);
    const Indicator* overlays[] = {&overlay};
    // The lowest value, 1, comes from the overlay and the highest, 500, from bar 5. The infinite
    // high, NaN low and −inf value are skipped, and the span of 499 is padded by 5 %.
    EXPECT_EQ(price_pane_range(bars, overlays), (ValueRange{1.0 - 499 * 0.05, 500 + 499 * 0.05}));
    // Only the overlay's own values count here: 1..110, padded by 10 % of 109.
    EXPECT_EQ(calculate_indicator_range(bars, overlay), (ValueRange{1.0 - 0.1 * 109, 110 + 0.1 * 109}));
    // Price mode ignores the overlay and uses bar lows and highs: 3 at bar 299 990 up to 500.
    EXPECT_EQ(calculate_indicator_range(bars, with_values(PriceRange{}, {})),
              (ValueRange{3.0 - 497 * 0.05, 500 + 497 * 0.05}));
    // The infinite volume is skipped, so the largest finite volume, 1e9, wins.
    EXPECT_EQ(largest_volume(bars), 1e9);
    for (Bar& bar : bars) bar.volume = -bar.volume;
    // When no volume is positive, the result is 0.
    EXPECT_EQ(largest_volume(bars), 0.0);
}

}  // namespace
}  // namespace mirovak
