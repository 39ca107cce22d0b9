// Measurement tools (price range, date range, price-and-date range), drawn
// through a recording context on an 800 × 600 area with the identity mapping.
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <limits>
#include <string>
#include <type_traits>
#include <vector>

#include "mirovak/model/indicator.hpp"
#include "mirovak/primitives/measurement/date_range.hpp"
#include "mirovak/primitives/measurement/price_date_range.hpp"
#include "mirovak/primitives/measurement/price_range.hpp"
#include "mirovak/primitives/registry.hpp"
#include "support/tool_test_helpers.hpp"

namespace mirovak {
namespace {

using namespace testing;

// The tool and the indicator range mode share a namespace: both headers
// together must compile and name two types.
static_assert(!std::is_same_v<PriceRangeTool, PriceRange>);

// Band fill, then the solid outline set-up.
Calls band_and_outline(const std::string& band_rect) {
    // The band fill is the outline colour with two more hex digits appended. The outline set-up
    // always asks for a solid 2 px stroke, even after the tool's style is switched to dashed.
    return {quoted_call_text("set_fill_color", "#2196F340"), band_rect,
            quoted_call_text("set_stroke_color", "#2196F3"), "set_line_style(solid)",
            "set_stroke_width(2)"};
}

// Emitted before any label text. Price/date range emits it even with every label flag off.
const Calls label_setup{quoted_call_text("set_fill_color", "#2196F3"),
                        quoted_call_text("set_font", "12px sans-serif")};

// Price range keeps one bar: a lone point gets a second one 10 higher in price, and a second
// point's bar is replaced by the first's (9 becomes 5). Date range keeps one price: the second
// point sits 20 bars later and takes the first's price (40 becomes 50). Price/date range adds both
// offsets and drops a third point.
TEST(MeasurementTools, FactoryDefaults) {
    struct Case {
        std::string_view type_id;
        std::string_view display_name;
        Points given;
        Points expected;
    };
    const Case cases[] = {
        {"price_range", "Price Range", {}, {{0, 100}, {0, 110}}},
        {"price_range", "Price Range", {{5, 50}}, {{5, 50}, {5, 60}}},
        {"price_range", "Price Range", {{5, 50}, {9, 40}}, {{5, 50}, {5, 40}}},
        {"date_range", "Date Range", {}, {{0, 100}, {20, 100}}},
        {"date_range", "Date Range", {{5, 50}}, {{5, 50}, {25, 50}}},
        {"date_range", "Date Range", {{5, 50}, {9, 40}}, {{5, 50}, {9, 50}}},
        {"price_date_range", "Price/Date Range", {}, {{0, 100}, {20, 110}}},
        {"price_date_range", "Price/Date Range", {{5, 50}}, {{5, 50}, {25, 60}}},
        {"price_date_range", "Price/Date Range", {{5, 50}, {9, 40}, {1, 1}}, {{5, 50}, {9, 40}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.type_id) + " from " + std::to_string(c.given.size()));
        const auto tool = create_tool(c.type_id, c.given);
        ASSERT_NE(tool, nullptr);
        EXPECT_EQ(tool->points(), c.expected);
        EXPECT_EQ(tool->kind(), PrimitiveKind::Measurement);
        EXPECT_EQ(tool->display_name(), c.display_name);
        EXPECT_EQ(tool->data().width, 2.0);
    }
}

// The percentage divides the absolute difference by the first price's magnitude. So 110 to 100
// gives 10/110 = 9.09% and -50 to -25 gives 25/50 = 50%. A first price of 0 yields 0.00%. An
// overflow also empties the label: -1e308 to 1e308 has an infinite difference, and 1/1e-310
// overflows the percentage.
TEST(MeasurementTools, LabelTexts) {
    constexpr double nan = std::numeric_limits<double>::quiet_NaN();
    struct PriceCase {
        double price1, price2;
        bool percentage, pips;
        const char* label;
    };
    const PriceCase price_cases[] = {
        {100, 110, true, true, "10.00 (10.00%)"},
        {100, 110, true, false, "10.00%"},
        {100, 110, false, true, "10.00"},
        {100, 110, false, false, "10.00"},
        {110, 100, true, true, "10.00 (9.09%)"},
        {0, 10, true, true, "10.00 (0.00%)"},
        {100, 87.5, true, false, "12.50%"},
        {-50, -25, true, true, "25.00 (50.00%)"},
        // Numbers that are not finite give no label.
        {100, nan, true, true, ""},
        {-1e308, 1e308, false, false, ""},
        {1e-310, 1, true, false, ""},
    };
    // Both flags give the difference with the percentage in brackets. Percentage alone replaces
    // the number, and pips alone or no flag give the bare difference.
    for (const auto& c : price_cases) {
        auto tool = make_tool<PriceRangeTool>({{0, c.price1}, {0, c.price2}});
        tool->show_percentage = c.percentage;
        tool->show_pips = c.pips;
        EXPECT_EQ(tool->label(), c.label);
    }

    struct BarCase {
        double bar1, bar2;
        bool bars;
        const char* label;
    };
    // The bar count uses the absolute difference and rounds halves to even: 2.5 gives 2 and 3.5
    // gives 4.
    const BarCase bar_cases[] = {
        {10, 30, true, "20 bars"}, {30, 10, true, "20 bars"}, {10, 30, false, "20"},
        {0, 2.5, true, "2 bars"},  {0, 3.5, true, "4 bars"},  {0, 0.4, true, "0 bars"},
        {nan, 3, true, ""},
    };
    for (const auto& c : bar_cases) {
        auto tool = make_tool<DateRange>({{c.bar1, 0}, {c.bar2, 0}});
        tool->show_bars = c.bars;
        EXPECT_EQ(tool->label(), c.label);
    }
}

// The second bar becomes 50, so the band spans all 800 px from price 200 to 300. The label reads
// 100/300 = 33.33% and sits at bar 50 + 10 and mid-price 250, snapped by 0.5.
TEST(MeasurementTools, PriceRangeDrawsBandLinesAndLabel) {
    auto tool = make_tool<PriceRangeTool>({{50, 300}, {0, 200}});
    tool->data_mut().style = PrimitiveLineStyle::dashed;  // outlines stay solid
    EXPECT_EQ(rendered(*tool),
              concat({band_and_outline("fill_rect(0,200.5,800,100)"),
                      segments({{0, 300.5, 800, 300.5}, {0, 200.5, 800, 200.5}}), label_setup,
                      {"fill_text(\"100.00 (33.33%)\",60.5,250.5)"}}));
}

// The second price becomes 300, and the band is 30 - 10.2 = 19.8 wide, which rounds to 20 bars.
// The label sits at the centre bar 20.1, snapped to 20.5, with y at 300 - 10 + 0.5.
TEST(MeasurementTools, DateRangeDrawsBandLinesAndLabel) {
    RecordingContext context;
    context.height_pixels = 600.7;  // the band uses the whole-pixel height
    make_tool<DateRange>({{30, 300}, {10.2, 0}})->render(context, false);
    EXPECT_EQ(context.calls,
              concat({band_and_outline("fill_rect(10.5,0,19.8,600)"),
                      segments({{30.5, 0, 30.5, 600}, {10.5, 0, 10.5, 600}}), label_setup,
                      {"fill_text(\"20 bars\",20.5,290.5)"}}));
}

TEST(MeasurementTools, PriceDateRangeStacksItsLabels) {
    // Box from y 250 to 300: the price label sits 15 px above its centre.
    const auto box = concat({band_and_outline("fill_rect(100.5,250.5,100,50)"),
                             {"stroke_rect(100.5,250.5,100,50)"}, label_setup});
    struct Case {
        bool pips, percentage, bars;
        Calls texts;
    };
    // Price text appears only with show_pips set, with the percentage bracketed if also set.
    // Without it, the bar text moves up into the first slot. The centre y is 275 and 50/250 = 20%.
    const Case cases[] = {
        {true, true, true,
         {"fill_text(\"50.00 (20.00%)\",150.5,260.5)", "fill_text(\"100 bars\",150.5,275.5)"}},
        {true, false, true, {"fill_text(\"50.00\",150.5,260.5)", "fill_text(\"100 bars\",150.5,275.5)"}},
        {false, true, true, {"fill_text(\"100 bars\",150.5,260.5)"}},
        {true, true, false, {"fill_text(\"50.00 (20.00%)\",150.5,260.5)"}},
        {false, false, false, {}},
    };
    for (const auto& c : cases) {
        auto tool = make_tool<PriceDateRange>({{200, 250}, {100, 300}});
        tool->show_pips = c.pips;
        tool->show_percentage = c.percentage;
        tool->show_bars = c.bars;
        EXPECT_EQ(rendered(*tool), concat({box, c.texts}));
    }
}

// Price/date range still prints the price text from 100 and 110. It drops the bar text and keeps
// the NaN x, with y at 105 - 15 + 0.5.
TEST(MeasurementTools, NoLabelIsDrawnForUnmeasurableInput) {
    constexpr double nan = std::numeric_limits<double>::quiet_NaN();
    EXPECT_TRUE(calls_starting(rendered(*make_tool<PriceRangeTool>({{0, 100}, {0, nan}})), "set_font").empty());
    EXPECT_TRUE(calls_starting(rendered(*make_tool<DateRange>({{nan, 100}, {5, 0}})), "set_font").empty());
    EXPECT_EQ(calls_starting(rendered(*make_tool<PriceDateRange>({{nan, 100}, {5, 110}})), "fill_text"),
              (Calls{"fill_text(\"10.00 (10.00%)\",nan,90.5)"}));
}

// One point replaces only the first, so the default second point (0,110) becomes (4,110). With two
// points, the second bar again follows the first.
TEST(MeasurementTools, PointsAndMovesAndNoAnchors) {
    auto price = make_tool<PriceRangeTool>({});
    price->set_points(Points{{4, 60}});
    EXPECT_EQ(price->points(), (Points{{4, 60}, {4, 110}}));
    price->set_points(Points{{5, 70}, {99, 80}});
    EXPECT_EQ(price->points(), (Points{{5, 70}, {5, 80}}));
    price->translate(1, 2);
    EXPECT_EQ(price->points(), (Points{{6, 72}, {6, 82}}));

    auto date = make_tool<DateRange>({});
    // Here the second point keeps its bar and takes the first's price, so 99 becomes 70.
    date->set_points(Points{{5, 70}, {9, 99}});
    EXPECT_EQ(date->points(), (Points{{5, 70}, {9, 70}}));
    date->translate(1, 2);
    EXPECT_EQ(date->points(), (Points{{6, 72}, {10, 72}}));

    RecordingContext context;
    for (std::string_view type_id : {"price_range", "date_range", "price_date_range"}) {
        auto tool = create_tool(type_id, {});
        tool->data_mut().text = PrimitiveText::make("label");
        EXPECT_FALSE(tool->text_anchor(context).has_value()) << type_id;
    }
}

// Date range stores two bars and one price, and these are the factory defaults.
TEST(MeasurementTools, JsonText) {
    EXPECT_EQ(create_tool("date_range", {})->to_json(),
              R"({"data":{"id":0,"type_id":"date_range","display_name":"Date Range",)"
              R"("color":{"stroke":"#2196F3","fill":null},"width":2.0,"style":"solid","text":null,)"
              R"("locked":false,"visible":true,"z_order":0,"timeframe_visibility":null,)"
              R"("sync_mode":"None","pane_id":null,"window_id":null},)"
              R"("bar1":0.0,"bar2":20.0,"price":100.0,"show_bars":true,"show_time":true})");
    // Price range stores one bar and two prices. Price/date range stores both pairs, interleaved.
    const JsonKeysCase cases[] = {
        {"price_range", {"data", "bar", "price1", "price2", "show_percentage", "show_pips"}},
        {"price_date_range",
         {"data", "bar1", "price1", "bar2", "price2", "show_percentage", "show_bars", "show_pips"}},
    };
    expect_json_keys(cases);

}

}  // namespace
}  // namespace mirovak
