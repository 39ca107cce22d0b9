// Gann tools: box, square, fixed square and fan, drawn through a recording
// context with an identity mapping (bar = x, price = y) on an 800 × 600 area.
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <functional>
#include <string>
#include <vector>

#include "mirovak/primitives/gann/gann_box.hpp"
#include "mirovak/primitives/gann/gann_fan.hpp"
#include "mirovak/primitives/gann/gann_square.hpp"
#include "mirovak/primitives/gann/gann_square_fixed.hpp"
#include "mirovak/primitives/registry.hpp"
#include "support/tool_contract.hpp"
#include "support/tool_test_helpers.hpp"

namespace mirovak {
namespace {

using namespace testing;

Calls rect(double x, double y, double w, double h) {
    // A rectangle is a single stroked rect path. Callers pass a snapped corner and an unsnapped
    // size.
    return {"begin_path()", call_text("rect", {x, y, w, h}), "stroke()"};
}


// The base slope is the price change per 100 bars: 20 / 20 × 100 = 100, and 5 / 10 × 100 = 50. A
// base with no bar span still yields 100. Ray targets lie 100 bars out at p1's price + slope ×
// base: 1x1 gives 200, 8x1 gives 100 + 800 = 900, and 1x8 gives 100 + 12.5 = 112.5.
TEST(GannFan, RaysMeasureSlopesOverOneHundredBars) {
    auto fan = make_tool<GannFan>({{0, 100}, {20, 120}});
    EXPECT_EQ(fan->base_slope(), 100);
    EXPECT_EQ(fan->ray_target(gann_fan_slopes[4]), (PrimitivePoint{100, 200}));   // 1x1
    EXPECT_EQ(fan->ray_target(gann_fan_slopes[0]), (PrimitivePoint{100, 900}));   // 8x1
    EXPECT_EQ(fan->ray_target(gann_fan_slopes[8]), (PrimitivePoint{100, 112.5}));  // 1x8
    EXPECT_EQ(make_tool<GannFan>({{5, 100}, {5, 300}})->base_slope(), 100);
    EXPECT_EQ(make_tool<GannFan>({{0, 100}, {10, 105}})->base_slope(), 50);
}

// The target's bar sign follows p2's bar, and its price direction follows p2's price. The upward
// flag is ignored unless p2 is level.
TEST(GannFan, RaysOpenTowardsTheSecondPoint) {
    // The 1x1 ray aims through p2 whichever quadrant it lies in; `upward`
    // decides only for a level p2.
    struct Case {
        const char* name;
        PrimitivePoint p2;
        bool upward;
        PrimitivePoint one_to_one;
    };
    const Case cases[] = {
        {"right, up", {20, 120}, true, {100, 200}},       {"right, down", {20, 80}, true, {100, 0}},
        {"left, up", {-20, 120}, true, {-100, 200}},      {"left, down", {-20, 80}, false, {-100, 0}},
        {"right, down, upward unset", {20, 80}, false, {100, 0}},
        {"right, up, upward unset", {20, 120}, false, {100, 200}},
        {"level, upward", {20, 100}, true, {100, 100}},  // a flat move: the rays lie flat either way
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto fan = make_tool<GannFan>({{0, 100}, c.p2});
        fan->upward = c.upward;
        EXPECT_EQ(fan->ray_target(gann_fan_slopes[4]), c.one_to_one);
    }
    // For a level p2, rises() simply reports the upward flag.
    auto level = make_tool<GannFan>({{0, 100}, {20, 100}});
    EXPECT_TRUE(level->rises());
    level->upward = false;
    EXPECT_FALSE(level->rises());

    // On a downtrend every ray ends below p1's price (y = price here).
    auto down = make_tool<GannFan>({{0, 100}, {20, 80}});
    down->extend = false;
    // The price comes from the text after the comma in each recorded line_to call.
    for (const std::string& ray : calls_starting(rendered(*down), "line_to")) {
        EXPECT_LT(std::stod(ray.substr(ray.find(',') + 1)), 100.5) << ray;
    }
    EXPECT_EQ(make_tool<GannFan>({{5, 100}, {5, 300}})->base_slope(), 100);
    EXPECT_EQ(make_tool<GannFan>({{0, 100}, {10, 105}})->base_slope(), 50);
}

// Render cases for the Gann tools.
TEST(GannTools, RenderAsExactCallSequences) {
    const RenderCase cases[] = {
        {"fan unextended: nine rays to their targets",
         [] {
             // Targets are 100 bars out at 100 + 100 × slope, for slopes 8, 4, 3, 2, 1, 1/2, 1/3,
             // 1/4 and 1/8. The value 133.3 snaps to 133.5, and 112.5 rounds to 113 and then gets
             // +0.5.
             auto tool = make_tool<GannFan>({{0, 100}, {20, 120}});
             tool->extend = false;
             return tool;
         },
         concat({stroke_setup(1), segments({{0.5, 100.5, 100.5, 900.5}}), segments({{0.5, 100.5, 100.5, 500.5}}),
                 segments({{0.5, 100.5, 100.5, 400.5}}), segments({{0.5, 100.5, 100.5, 300.5}}),
                 segments({{0.5, 100.5, 100.5, 200.5}}), segments({{0.5, 100.5, 100.5, 150.5}}),
                 segments({{0.5, 100.5, 100.5, 133.5}}), segments({{0.5, 100.5, 100.5, 125.5}}),
                 segments({{0.5, 100.5, 100.5, 113.5}}), dash_reset})},
        {"fan of a flat move: every ray runs 2 × (W + H) along the horizontal",
         [] { return make_tool<GannFan>({{0, 10}, {50, 10}}); },
         [] {
             // 2 × (800 + 600) = 2800, so all nine rays coincide. The closing call is written out
             // directly as a dash clear.
             Calls calls = stroke_setup(1);
             for (int i = 0; i < 9; ++i) {
                 const Calls ray = segments({{0.5, 10.5, 2800.5, 10.5}});
                 calls.insert(calls.end(), ray.begin(), ray.end());
             }
             calls.push_back("set_line_dash([])");
             return calls;
         }()},
        {"box: outline, interleaved grid lines, diagonals last",
         [] { return make_tool<GannBox>({{100, 80}, {0, 0}}); },
         concat({stroke_setup(1), rect(0.5, 0.5, 100, 80), segments({{25.5, 0.5, 25.5, 80.5}}),
                 segments({{0.5, 20.5, 100.5, 20.5}}), segments({{50.5, 0.5, 50.5, 80.5}}),
                 segments({{0.5, 40.5, 100.5, 40.5}}), segments({{75.5, 0.5, 75.5, 80.5}}),
                 segments({{0.5, 60.5, 100.5, 60.5}}), segments({{0.5, 0.5, 100.5, 80.5}}),
                 segments({{0.5, 80.5, 100.5, 0.5}}), dash_reset})},
        {"box with one division has no grid",
         [] {
             auto tool = make_tool<GannBox>({{0, 0}, {100, 80}});
             // One division has no interior lines, so only the outline and the two
             // corner-to-corner diagonals remain.
             tool->divisions = 1;
             return tool;
         },
         concat({stroke_setup(1), rect(0.5, 0.5, 100, 80), segments({{0.5, 0.5, 100.5, 80.5}}),
                 segments({{0.5, 80.5, 100.5, 0.5}}), dash_reset})},
        {"box of coinciding points is a zero-size rectangle",
         [] {
             // The grid is switched off, so only the zero-size outline and two zero-length
             // diagonals are drawn.
             auto tool = make_tool<GannBox>({{10, 10}, {10, 10}});
             tool->show_grid = false;
             return tool;
         },
         concat({stroke_setup(1), rect(10.5, 10.5, 0, 0), segments({{10.5, 10.5, 10.5, 10.5}}),
                 segments({{10.5, 10.5, 10.5, 10.5}}), dash_reset})},
        {"square: outer box, two inner boxes, centre cross, diagonals",
         [] { return make_tool<GannSquare>({{0, 0}, {120, 60}}); },
         concat({stroke_setup(1), rect(0.5, 0.5, 120, 60), rect(40.5, 20.5, 40, 20), rect(20.5, 10.5, 80, 40),
                 segments({{0.5, 30.5, 120.5, 30.5}}), segments({{60.5, 0.5, 60.5, 60.5}}),
                 segments({{0.5, 0.5, 120.5, 60.5}}), segments({{0.5, 60.5, 120.5, 0.5}}), dash_reset})},
        {"square without inner boxes, cross or diagonals",
         [] {
             auto tool = make_tool<GannSquare>({{0, 0}, {120, 60}});
             tool->levels = 0;
             tool->show_cardinal = false;
             tool->show_ordinal = false;
             return tool;
         },
         concat({stroke_setup(1), rect(0.5, 0.5, 120, 60), dash_reset})},
        {"fixed square: closed outline, diagonals, centre cross",
         [] { return make_tool<GannSquareFixed>({{50, 100}}); },
         concat({stroke_setup(1),
                 {"begin_path()", "move_to(40.5,105.5)", "line_to(60.5,105.5)",
                  "line_to(60.5,95.5)", "line_to(40.5,95.5)", "close_path()", "stroke()"},
                 segments({{40.5, 105.5, 60.5, 95.5}}), segments({{60.5, 105.5, 40.5, 95.5}}),
                 segments({{40.5, 100.5, 60.5, 100.5}}), segments({{50.5, 95.5, 50.5, 105.5}}), dash_reset})},
    };
    expect_renders(cases);
}

TEST(GannSquareFixed, SizesFromTheCorner) {
    struct Case {
        Points given;
        Points expected;  // centre and upper-right corner
        double bar_size, price_size;
    };
    // The second point is a corner, and the sizes are twice its distance from the centre: (15,
    // 104) gives 10 and 8. A lower-left corner is mirrored to the upper right. Sizes below 1, and
    // a NaN bar, fall back to 1, which puts the corner at centre + 0.5.
    const Case cases[] = {
        {{}, {{0, 100}, {10, 105}}, 20, 10},
        {{{7, 50}}, {{7, 50}, {17, 55}}, 20, 10},
        {{{10, 100}, {15, 104}}, {{10, 100}, {15, 104}}, 10, 8},
        {{{10, 100}, {5, 96}}, {{10, 100}, {15, 104}}, 10, 8},
        {{{10, 100}, {10.2, 100.1}}, {{10, 100}, {10.5, 100.5}}, 1, 1},
        {{{10, 100}, {std::nan(""), 100.1}}, {{10, 100}, {10.5, 100.5}}, 1, 1},
    };
    for (const auto& c : cases) {
        auto tool = make_tool<GannSquareFixed>(c.given);
        EXPECT_EQ(tool->points(), c.expected);
        EXPECT_EQ(tool->bar_size, c.bar_size);
        EXPECT_EQ(tool->price_size, c.price_size);
    }
    auto tool = make_tool<GannSquareFixed>({{10, 100}, {15, 104}});
    // A single point moves the centre and keeps the sizes, so the corner follows at +(5, 4). An
    // empty list changes nothing.
    tool->set_points(Points{{0, 0}});
    EXPECT_EQ(tool->points(), (Points{{0, 0}, {5, 4}}));
    tool->set_points(Points{{0, 0}, {1, 30}});
    EXPECT_EQ(tool->points(), (Points{{0, 0}, {1, 30}}));
    tool->translate(2, 3);
    EXPECT_EQ(tool->points(), (Points{{2, 3}, {3, 33}}));
    tool->set_points(Points{});
    EXPECT_EQ(tool->points(), (Points{{2, 3}, {3, 33}}));
}

TEST(GannTools, FactoriesAndPoints) {
    struct Case {
        std::string_view type_id;
        Points from_none, from_one;
    };
    // With no anchor, the second point is fixed. With one anchor, it sits at that anchor plus the
    // same offset, for example (5, 50) + (20, −10).
    const Case cases[] = {
        {"gann_box", {{0, 0}, {20, -10}}, {{5, 50}, {25, 40}}},
        {"gann_square_fixed", {{0, 100}, {10, 105}}, {{5, 50}, {15, 55}}},
        {"gann_square", {{0, 0}, {20, -20}}, {{5, 50}, {25, 30}}},
        {"gann_fan", {{0, 0}, {20, 20}}, {{5, 50}, {25, 70}}},
    };
    const auto registry = PrimitiveRegistry::global().read();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.type_id);
        auto tool = registry->create(c.type_id, {}, "#FF0000");
        ASSERT_NE(tool, nullptr);
        EXPECT_EQ(tool->points(), c.from_none);
        EXPECT_EQ(registry->create(c.type_id, Points{{5, 50}}, "#FF0000")->points(), c.from_one);
        EXPECT_EQ(tool->kind(), PrimitiveKind::Gann);
        EXPECT_EQ(tool->display_name(), builtin_display_name(c.type_id));
        EXPECT_EQ(tool->data().width, 1.0);
        EXPECT_EQ(tool->data().color, PrimitiveColor::make("#FF0000"));
        // Marked with levels in the registry, but none to configure.
        EXPECT_FALSE(tool->level_configs().has_value());
        // Level records are neither reported nor accepted.
        EXPECT_FALSE(tool->set_level_configs(level_configs_from_ratios({0.5})));
    }
    for (std::string_view type_id : {"gann_box", "gann_square", "gann_fan"}) {
        // Extra points are dropped. A single point then replaces only p1, and translating by (1,
        // −1) moves both p1 and p2.
        auto tool = registry->create(type_id, Points{{1, 2}, {3, 4}, {5, 6}}, "#000");
        EXPECT_EQ(tool->points(), (Points{{1, 2}, {3, 4}}));
        tool->set_points(Points{{9, 9}});
        tool->translate(1, -1);
        EXPECT_EQ(tool->points(), (Points{{10, 8}, {4, 3}}));
    }
}

// Box start is (0 + 10, 100 + 17), and square end is (100 − 10, 300 − 17). The fixed square's
// start is its left edge 40 + 10 and its top 120 + 17. The fan's 0.8 fraction along a flat base
// gives bar 80 and price 100 − 12 = 88.
TEST(GannTools, TextAnchors) {
    // Box rule: 10 px in, half a font size (7) more vertically. The fan uses
    // the pivot rule: fractions 0.2 / 0.5 / 0.8 and 14 × 0.5 + 5 = 12 px off.
    const LabelCase cases[] = {
        {"box start", [] { return make_tool<GannBox>({{100, 300}, {0, 100}}); }, TextAlign::Start,
         TextAlign::Start, TextAnchor::make("#2196F3", 10, 117)},
        {"square end", [] { return make_tool<GannSquare>({{100, 300}, {0, 100}}); }, TextAlign::End,
         TextAlign::End, TextAnchor::make("#2196F3", 90, 283)},
        {"fixed square centre", [] { return make_tool<GannSquareFixed>({{50, 100}, {60, 120}}); },
         TextAlign::Center, TextAlign::Center, TextAnchor::make("#2196F3", 50, 100)},
        {"fixed square start: top is the mapped upper price",
         [] { return make_tool<GannSquareFixed>({{50, 100}, {60, 120}}); }, TextAlign::Start,
         TextAlign::Start, TextAnchor::make("#2196F3", 50, 137)},
        {"fan along p1 → p2", [] { return make_tool<GannFan>({{0, 100}, {100, 100}}); }, TextAlign::End,
         TextAlign::Start, TextAnchor::with_rotation("#2196F3", 80, 88, 0)},
        {"fan of coinciding points: at p1", [] { return make_tool<GannFan>({{30, 40}, {30, 40}}); },
         TextAlign::End, TextAlign::End, TextAnchor::make("#2196F3", 30, 40)},
    };
    expect_label_anchors(cases);
}

TEST(GannTools, Json) {
    const JsonKeysCase cases[] = {
        {"gann_box", {"data", "bar1", "price1", "bar2", "price2", "show_labels", "show_grid", "divisions"}},
        {"gann_square",
         {"data", "bar1", "price1", "bar2", "price2", "show_labels", "show_cardinal", "show_ordinal",
          "levels"}},
        {"gann_square_fixed",
         {"data", "center_bar", "center_price", "bar_size", "price_size", "show_labels",
          "show_numbers"}},
        {"gann_fan", {"data", "bar1", "price1", "bar2", "price2", "show_labels", "extend", "upward"}},
    };
    expect_json_keys(cases);
    // The full default record shows the default stroke #2196F3 and the default box offset of (20,
    // −10) from the origin.
    EXPECT_EQ(create_tool("gann_box", {})->to_json(),
              R"({"data":{"id":0,"type_id":"gann_box","display_name":"Gann Box",)"
              R"("color":{"stroke":"#2196F3","fill":null},"width":1.0,"style":"solid","text":null,)"
              R"("locked":false,"visible":true,"z_order":0,"timeframe_visibility":null,)"
              R"("sync_mode":"None","pane_id":null,"window_id":null},"bar1":0.0,"price1":0.0,)"
              R"("bar2":20.0,"price2":-10.0,"show_labels":true,"show_grid":true,"divisions":4})");
    EXPECT_TRUE(make_tool<GannSquare>({})->to_json().ends_with(
        R"("show_labels":true,"show_cardinal":true,"show_ordinal":true,"levels":3})"));
}

// Every Gann tool runs the contract check with its default second argument.
TEST(GannTools, HonourTheToolContract) {
    for (std::string_view type_id : {"gann_box", "gann_square_fixed", "gann_square", "gann_fan"}) {
        testing::expect_tool_contract(type_id);
    }
}

}  // namespace
}  // namespace mirovak
