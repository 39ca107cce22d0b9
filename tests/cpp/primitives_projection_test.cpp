// Position and projection tools, drawn through a recording context on an
// 800 × 600 area with the identity mapping (bar = x, price = y) unless a test
// maps prices upwards.
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "mirovak/primitives/projection/bars_pattern.hpp"
#include "mirovak/primitives/projection/forecast.hpp"
#include "mirovak/primitives/projection/long_position.hpp"
#include "mirovak/primitives/projection/price_projection.hpp"
#include "mirovak/primitives/projection/projection.hpp"
#include "mirovak/primitives/projection/short_position.hpp"
#include "mirovak/primitives/registry.hpp"
#include "support/tool_test_helpers.hpp"

namespace mirovak {
namespace {

using namespace testing;


// Worked through the defaults. A long position given {5,50} puts its stop at 45 (entry - 5) and
// its target at 60 (entry + 10), all on bar 5. A short position takes its stop 58 from the second
// point and puts its target at 50 - 10 = 40. Forecast and projection place a lone second point 20
// bars right and 10 up. Price projection puts C at B + (10 bars, +5), for example {7,40} gives
// {17,45}. The bars pattern zeroes every price and places the target 10 bars after the second
// source bar unless a third point is given.
TEST(ProjectionTools, FactoryDefaults) {
    struct Case {
        std::string_view type_id;
        std::string_view display_name;
        double width;
        Points given;
        Points expected;
    };
    const Case cases[] = {
        {"long_position", "Long Position", 1, {}, {{0, 100}, {0, 95}, {0, 110}}},
        {"long_position", "Long Position", 1, {{5, 50}}, {{5, 50}, {5, 45}, {5, 60}}},
        {"long_position", "Long Position", 1, {{5, 50}, {7, 40}, {9, 70}, {1, 1}},
         {{5, 50}, {5, 40}, {5, 70}}},
        {"short_position", "Short Position", 1, {}, {{0, 100}, {0, 105}, {0, 90}}},
        {"short_position", "Short Position", 1, {{5, 50}, {7, 58}}, {{5, 50}, {5, 58}, {5, 40}}},
        {"forecast", "Forecast", 2, {}, {{0, 100}, {20, 110}}},
        {"forecast", "Forecast", 2, {{5, 50}}, {{5, 50}, {25, 60}}},
        {"forecast", "Forecast", 2, {{5, 50}, {7, 40}, {9, 9}}, {{5, 50}, {7, 40}}},
        {"projection", "Projection", 2, {}, {{0, 100}, {20, 110}}},
        {"projection", "Projection", 2, {{5, 50}}, {{5, 50}, {25, 60}}},
        {"price_projection", "Price Projection", 2, {}, {{0, 100}, {10, 105}, {20, 110}}},
        {"price_projection", "Price Projection", 2, {{5, 50}, {7, 40}},
         {{5, 50}, {7, 40}, {17, 45}}},
        {"bars_pattern", "Bars Pattern", 1, {}, {{0, 0}, {20, 0}, {30, 0}}},
        {"bars_pattern", "Bars Pattern", 1, {{5, 50}, {8, 60}}, {{5, 0}, {8, 0}, {18, 0}}},
        {"bars_pattern", "Bars Pattern", 1, {{5, 50}, {8, 60}, {40, 1}}, {{5, 0}, {8, 0}, {40, 0}}},
    };
    // Every row must agree on kind, default colour and the absence of levels. The width differs by
    // tool: 2 for forecast and both projections, 1 for the positions and the bars pattern.
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.type_id) + " from " + std::to_string(c.given.size()));
        // The scoped trace names the type and the number of points given, so a failing row can be
        // found among repeated type ids.
        const auto tool = create_tool(c.type_id, c.given);
        ASSERT_NE(tool, nullptr);
        EXPECT_EQ(tool->points(), c.expected);
        EXPECT_EQ(tool->kind(), PrimitiveKind::Projection);
        EXPECT_EQ(tool->display_name(), c.display_name);
        EXPECT_EQ(tool->data().width, c.width);
        EXPECT_EQ(tool->data().color, PrimitiveColor::make("#2196F3"));
        EXPECT_FALSE(tool->level_configs().has_value());
    }
}

// Zones, then the entry, stop and target lines, for entry 300, stop 350 and
// target 200 at bar 100.
Calls position_calls(const char* stop_zone, const char* target_zone) {
    // Sequence order: the red stop zone, the green target zone, a solid width-1 stroke, then the
    // entry, stop and target lines from bar 100.5 to the right edge at 800.5. A zone such as
    // fill_rect(100.5,300,700,50) starts at the lower of the two y values and spans 800 - 100 =
    // 700 wide and |350 - 300| = 50 high.
    return concat({{quoted_call_text("set_fill_color", "#FF000030"), stop_zone,
                    quoted_call_text("set_fill_color", "#00FF0030"), target_zone, "set_line_dash([])",
                    "set_stroke_width(1)", quoted_call_text("set_stroke_color", "#FFFFFF")},
                   segments({{100.5, 300.5, 800.5, 300.5}}),
                   {quoted_call_text("set_stroke_color", "#FF0000")},
                   segments({{100.5, 350.5, 800.5, 350.5}}),
                   {quoted_call_text("set_stroke_color", "#00FF00")},
                   segments({{100.5, 200.5, 800.5, 200.5}}), dash_reset});
}

// The long and short positions draw identically from the same three points, so the zones depend
// only on entry, stop and target prices. calls[1] and calls[3] are the stop and target rectangles
// in the order that position_calls gives.
TEST(TradePositions, ZonesFollowThePricesNotTheDirection) {
    const Points points{{100, 300}, {0, 350}, {0, 200}};
    const Calls expected =
        position_calls("fill_rect(100.5,300,700,50)", "fill_rect(100.5,200,700,100)");
    EXPECT_EQ(rendered(*make_tool<LongPosition>(points)), expected);
    EXPECT_EQ(rendered(*make_tool<ShortPosition>(points)), expected);

    // Stop and target swapped: the red zone now lies where the target was.
    const auto swapped = make_tool<LongPosition>({{100, 300}, {0, 200}, {0, 350}});
    const Calls calls = rendered(*swapped);
    EXPECT_EQ(calls[1], "fill_rect(100.5,200,700,100)");
    EXPECT_EQ(calls[3], "fill_rect(100.5,300,700,50)");
}

TEST(TradePositions, EntryLineTakesTheThemeTextColour) {
    // White would vanish on a light theme.
    RecordingContext context;
    // The entry line uses the context's theme text colour instead of white, so the first
    // stroke-colour call must carry "#131722".
    context.theme_text_color = "#131722";
    make_tool<LongPosition>({{100, 300}, {0, 350}, {0, 200}})->render(context, false);
    EXPECT_EQ(calls_starting(context.calls, "set_stroke_color").front(),
              quoted_call_text("set_stroke_color", "#131722"));
}

// Indices 0 to 3 are the two fills and their rects, so the dash pattern {8,4} at index 4 and width
// 3 at index 5 show that the style reaches only the strokes drawn after the zones. The last call
// still resets the dash.
TEST(TradePositions, DashedStyleAndWidthApplyToTheLinesOnly) {
    auto tool = make_tool<LongPosition>({{100, 300}, {0, 350}, {0, 200}});
    tool->data_mut().style = PrimitiveLineStyle::dashed;
    tool->data_mut().width = 3;
    const Calls calls = rendered(*tool);
    EXPECT_EQ(calls[4], list_call_text("set_line_dash", {8, 4}));
    EXPECT_EQ(calls[5], "set_stroke_width(3)");
    EXPECT_EQ(calls.back(), "set_line_dash([])");
}

// Unlike creation from one point, set_points with {7,50} keeps the stop and target prices 95 and
// 110 and only moves them to bar 7. Bars 99 in later points are overridden by the entry bar, and
// an empty list changes nothing.
TEST(TradePositions, PointsShareTheEntryBar) {
    auto tool = make_tool<LongPosition>({});
    tool->set_points(Points{{7, 50}});
    EXPECT_EQ(tool->points(), (Points{{7, 50}, {7, 95}, {7, 110}}));
    tool->set_points(Points{{8, 60}, {99, 55}, {99, 70}});
    EXPECT_EQ(tool->points(), (Points{{8, 60}, {8, 55}, {8, 70}}));
    tool->translate(2, -10);
    EXPECT_EQ(tool->points(), (Points{{10, 50}, {10, 45}, {10, 60}}));
    tool->set_points(Points{});
    EXPECT_EQ(tool->points(), (Points{{10, 50}, {10, 45}, {10, 60}}));
}

TEST(ProjectionTools, RenderAsExactCallSequences) {
    struct Case {
        const char* name;
        std::function<std::unique_ptr<Primitive>()> tool;
        Calls expected;
    };
    // With show_levels cleared, a projection draws only its base segment from point 1 to point 2.
    const auto projection_without_levels = [] {
        auto tool = make_tool<Projection>({{100, 300}, {200, 200}});
        tool->show_levels = false;
        return tool;
    };
    // Worked through the forecast: the slope of -1 price per bar from {100,300} carries to x = 800
    // at 300 - 700 = -400, drawn at -399.5. When the two bars differ by only 0.0005, the line
    // stops at the second point's height instead.
    const Case cases[] = {
        {"forecast runs on to the right edge", [] { return make_tool<Forecast>({{100, 300}, {200, 200}}); },
         concat({stroke_setup(2), segments({{100.5, 300.5, 800.5, -399.5}}), dash_reset})},
        {"forecast on one vertical ends at the second height",
         [] { return make_tool<Forecast>({{100, 300}, {100.0005, 200}}); },
         concat({stroke_setup(2), segments({{100.5, 300.5, 800.5, 200.5}}), dash_reset})},
        {"price projection repeats A to B from C",
         [] { return make_tool<PriceProjection>({{10, 100}, {20, 80}, {30, 90}}); },
         concat({stroke_setup(2), segments({{10.5, 100.5, 20.5, 80.5}}), {list_call_text("set_line_dash", {4, 4})},
                 segments({{30.5, 90.5, 30.5, 70.5}}), {"set_line_dash([])", "set_stroke_width(1)"},
                 segments({{10.5, 100.5, 20.5, 100.5},
                           {10.5, 80.5, 20.5, 80.5},
                           {30.5, 90.5, 80.5, 90.5},
                           {30.5, 70.5, 80.5, 70.5}}),
                 dash_reset})},
        {"price projection with A = B targets C",
         [] { return make_tool<PriceProjection>({{10, 100}, {10, 100}, {30, 90}}); },
         concat({stroke_setup(2), segments({{10.5, 100.5, 10.5, 100.5}}), {list_call_text("set_line_dash", {4, 4})},
                 segments({{30.5, 90.5, 30.5, 90.5}}), {"set_line_dash([])", "set_stroke_width(1)"},
                 segments({{10.5, 100.5, 10.5, 100.5},
                           {10.5, 100.5, 10.5, 100.5},
                           {30.5, 90.5, 80.5, 90.5},
                           {30.5, 90.5, 80.5, 90.5}}),
                 dash_reset})},
        {"projection without levels is its base segment", projection_without_levels,
         concat({stroke_setup(2), segments({{100.5, 300.5, 200.5, 200.5}}), dash_reset})},
        {"bars pattern: four markers and two connectors",
         [] { return make_tool<BarsPattern>({{10, 1}, {30, 2}, {50, 3}}); },
         concat({stroke_setup(1),
                 segments({{10.5, 0, 10.5, 600}, {30.5, 0, 30.5, 600}, {50.5, 0, 50.5, 600},
                           {70.5, 0, 70.5, 600}}),
                 {list_call_text("set_line_dash", {4, 4})},
                 segments({{30.5, 280.5, 50.5, 280.5}, {30.5, 320.5, 50.5, 320.5}}), dash_reset})},
        {"bars pattern with reversed sources keeps the absolute span",
         [] { return make_tool<BarsPattern>({{30, 1}, {10, 2}, {50, 3}}); },
         concat({stroke_setup(1),
                 segments({{30.5, 0, 30.5, 600}, {10.5, 0, 10.5, 600}, {50.5, 0, 50.5, 600},
                           {70.5, 0, 70.5, 600}}),
                 {list_call_text("set_line_dash", {4, 4})},
                 segments({{10.5, 280.5, 50.5, 280.5}, {10.5, 320.5, 50.5, 320.5}}), dash_reset})},
    };
    // Each case builds a fresh tool through its factory, so no state from one render leaks into
    // the next.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(rendered(*c.tool()), c.expected);
    }
}

// Eleven move_to calls come in all: one for the base segment, then one per level at point 2's bar
// 50.5. Each level sits at price 100 + ratio × 100 and is mapped through 600 - price. Ratio 0
// gives y 500.5, and the seventh ratio must be 1 to give 400.5.
TEST(ProjectionTools, ProjectionDrawsTenLevelsFromThePriceMove) {
    // Prices 100 and 200 map to y = 500 and 400 with prices pointing up.
    RecordingContext context;
    context.y_of_price = [](double price) { return 600 - price; };
    make_tool<Projection>({{10, 100}, {50, 200}})->render(context, false);
    const Calls& calls = context.calls;
    Calls levels;
    for (double ratio : Projection::level_ratios) {
        const double y = std::round(600 - (100 + ratio * 100)) + 0.5;
        levels.push_back(call_text("move_to", {50.5, y}));
    }
    const Calls moves = calls_starting(calls, "move_to");
    ASSERT_EQ(moves.size(), 11u);
    EXPECT_EQ(Calls(moves.begin() + 1, moves.end()), levels);
    EXPECT_EQ(moves[1], "move_to(50.5,500.5)");  // the first level at point 1's price
    EXPECT_EQ(moves[7], "move_to(50.5,400.5)");  // the seventh at point 2's price
    const std::string level_setup[] = {"set_stroke_width(1)", list_call_text("set_line_dash", {4, 2})};
    // calls[7] and calls[8] switch to the width-1, {4,2} dashed stroke for the levels, after the
    // base segment's setup and path.
    EXPECT_EQ(calls[7], level_setup[0]);
    EXPECT_EQ(calls[8], level_setup[1]);
    EXPECT_EQ(calls.back(), "set_line_dash([])");
}

TEST(ProjectionTools, TextAnchors) {
    struct Case {
        const char* name;
        std::function<std::unique_ptr<Primitive>()> tool;
        TextAlign h_align, v_align;
        bool has_anchor;
        double x, y;
    };
    // Prices point up: y = 600 − price.
    const Case cases[] = {
        {"position box reaches the right edge",
         [] { return make_tool<LongPosition>({{100, 300}, {0, 250}, {0, 400}}); }, TextAlign::Center,
         TextAlign::Center, true, 450, 275},
        {"position start corner", [] { return make_tool<ShortPosition>({{100, 300}, {0, 250}, {0, 400}}); },
         TextAlign::Start, TextAlign::Start, true, 110, 217},
        {"position end corner", [] { return make_tool<LongPosition>({{100, 300}, {0, 250}, {0, 400}}); },
         TextAlign::End, TextAlign::End, true, 790, 333},
        {"forecast box of its points", [] { return make_tool<Forecast>({{200, 100}, {100, 300}}); },
         TextAlign::Start, TextAlign::End, true, 110, 483},
        {"projection has none", [] { return make_tool<Projection>({{100, 300}, {200, 200}}); },
         TextAlign::Center, TextAlign::Center, false, 0, 0},
        {"price projection has none", [] { return make_tool<PriceProjection>({}); }, TextAlign::Center,
         TextAlign::Center, false, 0, 0},
        {"bars pattern has none", [] { return make_tool<BarsPattern>({}); }, TextAlign::Center,
         TextAlign::Center, false, 0, 0},
    };
    RecordingContext context;
    context.y_of_price = [](double price) { return 600 - price; };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto tool = c.tool();
        // Before a label is set, each tool must offer no anchor at all; set_label then adds text
        // with the case's alignment.
        expect_no_anchor_without_text(*tool, context);
        set_label(*tool, "note", c.h_align, c.v_align);
        const auto anchor = tool->text_anchor(context);
        ASSERT_EQ(anchor.has_value(), c.has_anchor);
        if (!anchor) continue;
        EXPECT_EQ(*anchor, TextAnchor::make("#2196F3", c.x, c.y));
    }
}

// Changing two points of a bars pattern keeps its default target bar 30 and forces every price to
// 0, so translate moves only the bars. PriceProjection and Forecast given one point replace only
// the first anchor and keep the defaults after it. This differs from creation, which derives the
// later points from the first.
TEST(ProjectionTools, PointsAndMoves) {
    auto bars = make_tool<BarsPattern>({});
    bars->set_points(Points{{3, 99}, {4, 99}});
    EXPECT_EQ(bars->points(), (Points{{3, 0}, {4, 0}, {30, 0}}));
    bars->translate(1, 50);
    EXPECT_EQ(bars->points(), (Points{{4, 0}, {5, 0}, {31, 0}}));

    auto price = make_tool<PriceProjection>({});
    price->set_points(Points{{1, 2}});
    EXPECT_EQ(price->points(), (Points{{1, 2}, {10, 105}, {20, 110}}));
    price->translate(1, 1);
    EXPECT_EQ(price->points(), (Points{{2, 3}, {11, 106}, {21, 111}}));

    auto forecast = make_tool<Forecast>({});
    forecast->set_points(Points{{1, 2}});
    EXPECT_EQ(forecast->points(), (Points{{1, 2}, {20, 110}}));
}

// The shared data block serialises first, with numbers written with a decimal part such as 1.0,
// followed by the tool's own fields. A bars pattern made from bar 2.5 gets its second source bar
// at 22.5 and its target at 32.5.
TEST(ProjectionTools, JsonText) {
    const std::string data_tail =
        R"("color":{"stroke":"#2196F3","fill":null},"width":1.0,"style":"solid","text":null,)"
        R"("locked":false,"visible":true,"z_order":0,"timeframe_visibility":null,)"
        R"("sync_mode":"None","pane_id":null,"window_id":null})";
    EXPECT_EQ(create_tool("long_position", {})->to_json(),
              R"({"data":{"id":0,"type_id":"long_position","display_name":"Long Position",)" +
                  data_tail +
                  R"(,"bar":0.0,"entry_price":100.0,"stop_loss":95.0,"take_profit":110.0,)"
                  R"("quantity":1.0,"show_pnl":true})");
    EXPECT_EQ(create_tool("bars_pattern", Points{{2.5, 1}})->to_json(),
              R"({"data":{"id":0,"type_id":"bars_pattern","display_name":"Bars Pattern",)" +
                  data_tail +
                  R"(,"source_bar1":2.5,"source_bar2":22.5,"target_bar":32.5,"price_offset":0.0,)"
                  R"("mirror":false})");

    // The remaining types are checked only for their top-level keys, in order, not for their
    // values.
    const JsonKeysCase cases[] = {
        {"short_position",
         {"data", "bar", "entry_price", "stop_loss", "take_profit", "quantity", "show_pnl"}},
        {"forecast", {"data", "bar1", "price1", "bar2", "price2", "show_percentage", "show_price"}},
        {"price_projection",
         {"data", "bar1", "price1", "bar2", "price2", "bar3", "price3", "show_percentage"}},
        {"projection", {"data", "bar1", "price1", "bar2", "price2", "show_labels", "show_levels"}},
    };
    expect_json_keys(cases);

}

}  // namespace
}  // namespace mirovak
