// The saved chart state is what pickles hold: its byte layout must stay the
// same for a version, and states of earlier versions must still load.
#include "mirovak/model/chart_state.hpp"

#include <gtest/gtest.h>

#include <cstdint>
#include <fstream>
#include <iterator>
#include <limits>
#include <string>

#include "text_hash.hpp"

#ifndef MIROVAK_OLD_CHART_STATE_FILE
#error "MIROVAK_OLD_CHART_STATE_FILE names the saved state of the previous layout"
#endif

namespace mirovak {
namespace {

using test_support::fnv1a;

// Every alternative of every stored variant, optionals set and unset.
Chart every_kind_of_state() {
    Chart chart = Chart::make(640, 360);
    chart.dpr = 1.5;
    chart.series.kind = 2;
    chart.series.line_color = "#123456";
    chart.theme.show_grid = true;
    chart.theme.show_legend = true;
    chart.theme.text_color = "Résumé";
    const VectorStyle styles[] = {
        {LineVectorStyle{"#010101", 2.5, true, true, "v6"}},
        {SolidLineVectorStyle{"#020202", 0.25, 3.0}},
        {HistogramVectorStyle{"#030303", "#040404", 0.6}},
        {DotsVectorStyle{"#050505", 1.5, false}},
        {StepLineVectorStyle{"#060606", 1.25}},
        {CloudVectorStyle{"#070707", "#080808", 0.4, 3, "Other"}},
        {HiddenVectorStyle{}},
    };
    const IndicatorPlacement placements[] = {OverlayPlacement{}, BottomBandPlacement{0.2}, SeparatePanePlacement{0.3}};
    const IndicatorRangeMode ranges[] = {AutoRange{}, FixedRange{-5.0, 5.0}, SymmetricRange{}, PriceRange{}};
    for (std::size_t k = 0; k < 4; ++k) {
        Indicator indicator = Indicator::make("id" + std::to_string(k), "Name " + std::to_string(k));
        indicator.placement = placements[k % 3];
        indicator.range_mode = ranges[k];
        indicator.reserved_first = static_cast<std::uint8_t>(k);
        IndicatorLevel level;
        level.color = "#0a0b0c";
        level.value = 70.0 + static_cast<double>(k);
        if (k % 2 == 0) level.label = "level";
        indicator.levels.push_back(level);
        for (std::size_t s = k; s < std::size(styles); s += 4) {
            IndicatorVector vector;
            vector.name = "v" + std::to_string(s);
            vector.values = {1.0, std::numeric_limits<double>::quiet_NaN(), -0.0, 1e300};
            vector.colors = {true, false, true};
            vector.style = styles[s];
            vector.visible = s % 2 == 0;
            indicator.vectors.push_back(std::move(vector));
        }
        chart.indicators.push_back(std::move(indicator));
    }
    SignalConfig plain = SignalConfig::make(SignalKind::Sell, 3, 99.5);
    SignalConfig full = SignalConfig::make(SignalKind::Custom, 7, 101.25);
    full.reserved = 42;
    full.color = "#abcdef";
    full.label = "custom";
    full.size = 2.0;
    chart.signals = {plain, full};
    chart.bars = {Bar{1'600'000'000, 1.0, 2.0, 0.5, 1.5, 100.0}, Bar{1'600'086'400, 1.5, 2.5, 1.0, 2.0, 0.0}};
    return chart;
}

TEST(ChartState, LayoutOfSavedStatesStaysTheSame) {
    const std::string state = save_chart_state(every_kind_of_state());
    EXPECT_EQ(state.size(), 1455u);
    EXPECT_EQ(fnv1a(state), 10361672147095726894ull);
    EXPECT_EQ(save_chart_state(load_chart_state(state)), state);
}

// The previous layout, written by the previous version from the same chart:
// everything but the fields added since loads as it was saved.
TEST(ChartState, StatesOfThePreviousLayoutStillLoad) {
    std::ifstream file(MIROVAK_OLD_CHART_STATE_FILE, std::ios::binary);
    const std::string old_state{std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
    ASSERT_EQ(fnv1a(old_state), 11662860877438383923ull);
    Chart expected = every_kind_of_state();
    for (Indicator& indicator : expected.indicators) {
        for (IndicatorVector& vector : indicator.vectors) {
            if (auto* line = std::get_if<LineVectorStyle>(&vector.style.value)) line->split_by.clear();
        }
    }
    EXPECT_EQ(save_chart_state(load_chart_state(old_state)), save_chart_state(expected));
}

}  // namespace
}  // namespace mirovak
