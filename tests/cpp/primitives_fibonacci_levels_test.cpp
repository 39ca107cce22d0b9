// Fibonacci level tools: retracement, trend extension, channel, time zones and
// trend time, drawn through a recording context with an identity mapping
// (bar = x, price = y) on an 800 × 600 area.
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "mirovak/primitives/fibonacci/fib_channel.hpp"
#include "mirovak/primitives/fibonacci/fib_retracement.hpp"
#include "mirovak/primitives/fibonacci/fib_time_zones.hpp"
#include "mirovak/primitives/fibonacci/fib_trend_extension.hpp"
#include "mirovak/primitives/fibonacci/fib_trend_time.hpp"
#include "mirovak/primitives/registry.hpp"
#include "support/tool_contract.hpp"
#include "support/tool_test_helpers.hpp"

namespace mirovak {
namespace {

using namespace testing;

// Horizontal level line at snapped y from snapped left to snapped right.
Calls level_line(double y, double left = 0.5, double right = 800.5, const std::string& dash = "[]",
                 const std::string& color = "#2196F3") {
    // The defaults span the whole 800-pixel area, with each edge shifted by the half-pixel snap.
    // Every level brings its own stroke setup, so the width, dash and colour of one level never
    // carry over to the next.
    return concat({stroke_setup(1, dash, color), segments({{left, y, right, y}})});
}

// The diagonal between the two anchors is drawn dashed 4-on-4. It is framed by a dash clear before
// it and a dash reset after it, and both are part of the exact expected sequence.
Calls retracement_diagonal(double x1, double y1, double x2, double y2) {
    return concat({{"set_line_dash([])", "set_line_dash([4,4])"}, segments({{x1, y1, x2, y2}}),
                   dash_reset});
}

// A level's price is p1's price plus the ratio times the price move. For example, 0.236 gives 100
// + 0.236 × 100 = 123.6, which rounds to 124 and gets the half-pixel shift to become 124.5. All
// levels come before the diagonal, and each one reaches the right edge because extend_right is on
// by default.
TEST(FibRetracement, DefaultLevelsRunToTheRightEdge) {
    // Prices 100, 123.6, 138.2, 150, 161.8, 178.6 and 200, snapped.
    EXPECT_EQ(rendered(*make_tool<FibRetracement>({{0, 100}, {10, 200}})),
              concat({level_line(100.5), level_line(124.5), level_line(138.5), level_line(150.5),
                      level_line(162.5), level_line(179.5), level_line(200.5),
                      retracement_diagonal(0.5, 100.5, 10.5, 200.5)}));
}

// The anchors are given right to left, so the bar span is 10 to 20 whichever point comes first.
TEST(FibRetracement, FillsBandsUpToTheNextVisibleRatio) {
    auto tool = make_tool<FibRetracement>({{20, 100}, {10, 200}});
    // With extend_right off, every level and band stays inside the anchors' bar span: lines run
    // from 10.5 to 20.5 and bands from 10 to 20.
    tool->extend_right = false;
    // Builds one level record from its defaults and changes only its fill and visibility flags.
    auto level = [](double ratio, bool fill, bool visible = true) {
        auto config = FibLevelConfig::make(ratio);
        config.fill_enabled = fill;
        config.visible = visible;
        return config;
    };
    // List order differs from ratio order; the invisible 0.618 is skipped,
    // the top level 1.0 has no band above it.
    std::vector<FibLevelConfig> levels{level(0.5, true), level(1.0, true), level(0.0, true),
                                       level(0.618, true, false)};
    levels[0].color = "#00FF00";     // band colour falls back to the level colour
    // Level 0.0 carries its own fill colour and opacity, so its band uses them instead of the
    // level colour and the default alpha.
    levels[2].fill_color = "#FF000030";
    levels[2].fill_opacity = 0.25;
    tool->set_level_configs(levels);

    // A band is a closed four-corner polygon between two prices, filled inside an alpha push and
    // reset. Its corners are not half-pixel snapped, unlike the level lines.
    auto band = [](const std::string& color, double alpha, double y_low, double y_high) {
        return Calls{"set_fill_color_alpha(\"" + color + "\"," + testing::format_number(alpha) + ")",
                     "begin_path()",
                     call_text("move_to", {10, y_low}),
                     call_text("line_to", {20, y_low}),
                     call_text("line_to", {20, y_high}),
                     call_text("line_to", {10, y_high}),
                     "close_path()",
                     "fill()",
                     "reset_alpha()"};
    };
    // The bands come first in ratio order. The 0.0 band spans 100→150 at alpha 0.25. The 0.5 band
    // spans 150→200 at the default 0.1, reaching 1.0 because the hidden 0.618 is skipped. After
    // the bands, the lines follow in list order (0.5, 1.0, 0.0), and only 0.5 takes green.
    EXPECT_EQ(rendered(*tool),
              concat({band("#FF000030", 0.25, 100, 150), band("#00FF00", 0.1, 150, 200),
                      level_line(150.5, 10.5, 20.5, "[]", "#00FF00"), level_line(200.5, 10.5, 20.5),
                      level_line(100.5, 10.5, 20.5), retracement_diagonal(20.5, 100.5, 10.5, 200.5)}));
}

TEST(FibRetracement, LevelStylesAndInvisibleLevels) {
    auto tool = make_tool<FibRetracement>({{0, 100}, {10, 200}});
    tool->data_mut().style = PrimitiveLineStyle::dashed;  // not used by the level lines
    tool->extend_left = true;
    tool->extend_right = false;
    // All three levels share ratio 0 and so sit at price 100, which isolates the per-level styles
    // from the geometry.
    std::vector<FibLevelConfig> levels(3, FibLevelConfig::make(0.0));
    levels[1].style = "dashed";
    levels[1].width = 2.5;
    levels[2].style = "largedashed";  // the record's style name, not a level style: solid
    tool->set_level_configs(levels);
    // The level style "dashed" becomes an [8,4] dash, and the level width 2.5 goes straight to the
    // stroke width.
    const Calls wide{quoted_call_text("set_stroke_color", "#2196F3"), "set_stroke_width(2.5)",
                     "set_line_dash([8,4])"};
    // Levels 0 and 2 draw identically, since a style name that is not a level style behaves like
    // solid. The extend_left flag does not move the lines here because the left anchor already
    // sits at bar 0.
    EXPECT_EQ(rendered(*tool), concat({level_line(100.5, 0.5, 10.5), wide, segments({{0.5, 100.5, 10.5, 100.5}}),
                                       level_line(100.5, 0.5, 10.5),
                                       retracement_diagonal(0.5, 100.5, 10.5, 200.5)}));

    // With every level hidden only the diagonal is drawn, in whatever stroke the context has.
    for (auto& level : levels) level.visible = false;
    tool->set_level_configs(levels);
    EXPECT_EQ(rendered(*tool), retracement_diagonal(0.5, 100.5, 10.5, 200.5));
}

// Each case pairs a builder with the full call list expected from one render. Each case below
// shows a single stroke setup and a single dash reset enclosing all of the tool's own paths.
TEST(FibLevelTools, RenderAsExactCallSequences) {
    const RenderCase cases[] = {
        {"extension: zigzag, then levels from p3 to the right edge",
         [] {
             // The three anchors form one open path, the zigzag. Levels are measured from p3's
             // price by ratio × the p1→p2 move of 10: 5, 15 and 5 + 16.18 = 21.18, which snaps to
             // 21.5. Each level runs from p3's bar to the right edge.
             auto tool = make_tool<FibTrendExtension>({});  // (0, 0), (10, 10), (15, 5)
             tool->levels = {0.0, 1.0, 1.618};
             return tool;
         },
         concat({stroke_setup(1),
                 {"begin_path()", "move_to(0.5,0.5)", "line_to(10.5,10.5)", "line_to(15.5,5.5)",
                  "stroke()"},
                 segments({{15.5, 5.5, 800.5, 5.5}}), segments({{15.5, 15.5, 800.5, 15.5}}),
                 segments({{15.5, 21.5, 800.5, 21.5}}), dash_reset})},
        {"channel extended both ways by twice the width",
         [] {
             // The perpendicular offset from the base to p3 is 40 in price, so levels 0, 0.5 and 1
             // lie at 0, 20 and 40. Extended lines reach 1600 = 2 × 800 past each base end: 0 −
             // 1600 and 100 + 1600, then snapped.
             auto tool = make_tool<FibChannel>({{0, 0}, {100, 0}, {50, 40}});
             tool->levels = {0.0, 0.5, 1.0};
             return tool;
         },
         concat({stroke_setup(1), segments({{-1599.5, 0.5, 1700.5, 0.5}}), segments({{-1599.5, 20.5, 1700.5, 20.5}}),
                 segments({{-1599.5, 40.5, 1700.5, 40.5}}), dash_reset})},
        {"channel unextended",
         [] {
             // Without extension a level spans only the base's bars, 0 to 100, at 0.5 × 40 = 20.
             auto tool = make_tool<FibChannel>({{0, 0}, {100, 0}, {50, 40}});
             tool->levels = {0.5};
             tool->extend = false;
             return tool;
         },
         concat({stroke_setup(1), segments({{0.5, 20.5, 100.5, 20.5}}), dash_reset})},
        {"channel whose base points coincide adds nothing to its paths",
         [] {
             // With a zero-length base, each of the two levels still emits a begin_path/stroke
             // pair, but with no segment inside it.
             auto tool = make_tool<FibChannel>({{10, 10}, {10, 10}, {0, 50}});
             tool->levels = {0.0, 1.0};
             return tool;
         },
         concat({stroke_setup(1), {"begin_path()", "stroke()", "begin_path()", "stroke()"},
                 dash_reset})},
        {"time zones: start line and three zones",
         [] {
             // Zone lines sit at Fibonacci offsets 1, 2 and 3 bars from the start bar 10. They are
             // vertical, cover the full 600-pixel height without y snapping, and ignore the start
             // price.
             auto tool = make_tool<FibTimeZones>({{10, 99}});
             tool->zone_count = 3;
             return tool;
         },
         concat({stroke_setup(1), segments({{10.5, 0, 10.5, 600}}), segments({{11.5, 0, 11.5, 600}}),
                 segments({{12.5, 0, 12.5, 600}}), segments({{13.5, 0, 13.5, 600}}), dash_reset})},
        {"time zones without zones draw the start line",
         [] {
             // With no given points the start defaults to bar 0, and zone_count 0 leaves only that
             // line.
             auto tool = make_tool<FibTimeZones>({});
             tool->zone_count = 0;
             return tool;
         },
         concat({stroke_setup(1), segments({{0.5, 0, 0.5, 600}}), dash_reset})},
        {"trend time: dashed diagonal, then verticals in the tool's style",
         [] {
             // The dotted tool style sets a [2,2] dash in the stroke setup. The diagonal switches
             // to [4,4], and the dash is then cleared and restored to [2,2] before the verticals.
             // The verticals sit at p1's bar + ratio × 100 bars: 0, 50 and 100.
             auto tool = make_tool<FibTrendTime>({{0, 0}, {100, 50}});
             tool->levels = {0.0, 0.5, 1.0};
             tool->data_mut().style = PrimitiveLineStyle::dotted;
             return tool;
         },
         concat({stroke_setup(1, "[2,2]"), {"set_line_dash([4,4])"}, segments({{0.5, 0.5, 100.5, 50.5}}),
                 {"set_line_dash([])", "set_line_dash([2,2])"}, segments({{0.5, 0, 0.5, 600}}),
                 segments({{50.5, 0, 50.5, 600}}), segments({{100.5, 0, 100.5, 600}}), dash_reset})},
    };
    // Runs every case above through the shared render check.
    expect_renders(cases);
}

TEST(FibTimeZones, AtMostTwelveZones) {
    auto tool = make_tool<FibTimeZones>({{0, 0}});
    // The zone count is clamped to 12. Twelve zones plus the start line give 13 strokes, and the
    // last zone sits 233 bars out, the twelfth term of 1, 2, 3, 5 … 233.
    tool->zone_count = 1000;
    const Calls calls = rendered(*tool);
    EXPECT_EQ(std::count(calls.begin(), calls.end(), "stroke()"), 13);
    EXPECT_NE(std::find(calls.begin(), calls.end(), "move_to(233.5,0)"), calls.end());
}

TEST(FibChannel, OffsetIsPerpendicularToTheBaseInBarPriceUnits) {
    // The vector to p3 is (0, 10), and its part along the base direction (1, 1) is (5, 5).
    // Subtracting leaves the perpendicular part (−5, 5).
    EXPECT_EQ(make_tool<FibChannel>({{0, 0}, {10, 10}, {0, 10}})->offset_to_third(),
              (PrimitivePoint{-5, 5}));
    // When the base has zero length, only the price difference survives: 10 − 7 = 3, with a bar
    // offset of 0.
    EXPECT_EQ(make_tool<FibChannel>({{3, 7}, {3, 7}, {0, 10}})->offset_to_third(),
              (PrimitivePoint{0, 3}));
}

// Missing anchors are derived from the first one, and anything beyond the tool's own count is
// dropped. For the extension, p2 = p1 + (10, 10) and p3 = p2 + (5, −5). The channel's p3 is always
// p1 + (0, 20), even when p2 is given.
TEST(FibLevelTools, FactoryPointsAndLevels) {
    struct Case {
        std::string_view type_id;
        Points given;
        Points expected;
    };
    const Case cases[] = {
        {"fib_retracement", {}, {{0, 0}, {10, 0}}},
        {"fib_retracement", {{5, 50}}, {{5, 50}, {15, 50}}},
        {"fib_retracement", {{5, 50}, {6, 60}, {7, 70}}, {{5, 50}, {6, 60}}},
        {"fib_trend_extension", {}, {{0, 0}, {10, 10}, {15, 5}}},
        {"fib_trend_extension", {{5, 50}}, {{5, 50}, {15, 60}, {20, 55}}},
        {"fib_trend_extension", {{5, 50}, {6, 60}}, {{5, 50}, {6, 60}, {11, 55}}},
        {"fib_trend_extension", {{5, 50}, {6, 60}, {7, 70}, {8, 80}}, {{5, 50}, {6, 60}, {7, 70}}},
        {"fib_channel", {}, {{0, 0}, {20, 10}, {0, 20}}},
        {"fib_channel", {{5, 50}}, {{5, 50}, {25, 60}, {5, 70}}},
        {"fib_channel", {{5, 50}, {6, 60}}, {{5, 50}, {6, 60}, {5, 70}}},
        {"fib_time_zones", {}, {{0, 0}}},
        {"fib_time_zones", {{5, 50}, {6, 60}}, {{5, 50}}},
        {"fib_trend_time", {}, {{0, 0}, {20, 0}}},
        {"fib_trend_time", {{5, 50}}, {{5, 50}, {25, 50}}},
        {"fib_trend_time", {{5, 50}, {6, 60}, {7, 70}}, {{5, 50}, {6, 60}}},
    };
    const auto registry = PrimitiveRegistry::global().read();
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.type_id) + " from " + std::to_string(c.given.size()));
        // Every tool is created with the same explicit colour, so the colour check below tests
        // that it is passed through.
        const auto tool = registry->create(c.type_id, c.given, "#FF0000");
        ASSERT_NE(tool, nullptr);
        EXPECT_EQ(tool->points(), c.expected);
        EXPECT_EQ(tool->kind(), PrimitiveKind::Fibonacci);
        EXPECT_EQ(tool->display_name(), builtin_display_name(c.type_id));
        EXPECT_EQ(tool->data().width, 1.0);
        EXPECT_EQ(tool->data().color, PrimitiveColor::make("#FF0000"));
    }

    // Each default level must equal a bare record made from its ratio alone, so defaults carry no
    // per-level styling.
    auto levels_of = [&](std::string_view type_id) {
        std::vector<double> ratios;
        const auto levels = registry->create(type_id, {}, "#000")->level_configs();
        for (const auto& level : levels.value()) {
            EXPECT_EQ(level, FibLevelConfig::make(level.level));
            ratios.push_back(level.level);
        }
        return ratios;
    };
    EXPECT_EQ(levels_of("fib_retracement"),
              (std::vector<double>{0.0, 0.236, 0.382, 0.5, 0.618, 0.786, 1.0}));
    EXPECT_EQ(levels_of("fib_trend_extension"),
              (std::vector<double>{0, 0.236, 0.382, 0.5, 0.618, 0.786, 1.0, 1.272, 1.618, 2.0,
                                   2.618, 3.618, 4.236}));
    EXPECT_EQ(levels_of("fib_channel"),
              (std::vector<double>{0, 0.236, 0.382, 0.5, 0.618, 0.786, 1.0}));
    EXPECT_EQ(levels_of("fib_trend_time"),
              (std::vector<double>{0, 0.236, 0.382, 0.5, 0.618, 0.786, 1.0, 1.272, 1.618, 2.0,
                                   2.618}));
    // Time zones expose no level records at all, as opposed to an empty list.
    EXPECT_FALSE(registry->create("fib_time_zones", {}, "#000")->level_configs().has_value());
}

TEST(FibLevelTools, LevelConfigsAndPoints) {
    // Bare ratios keep only the level values.
    auto channel = make_tool<FibChannel>({});
    // The channel stores only ratios, so the colour and visibility set here are lost. Reading the
    // levels back rebuilds bare records.
    std::vector<FibLevelConfig> given = level_configs_from_ratios({0.5, 1.0, 2.0});
    given[0].color = "#FF0000";
    given[1].visible = false;
    EXPECT_TRUE(channel->set_level_configs(given));
    EXPECT_EQ(channel->levels, (std::vector<double>{0.5, 1.0, 2.0}));
    EXPECT_EQ(channel->level_configs(), level_configs_from_ratios({0.5, 1.0, 2.0}));

    // Full records are kept as given.
    auto retracement = make_tool<FibRetracement>({});
    // The retracement keeps whole records, and an empty list is accepted and read back as empty.
    EXPECT_TRUE(retracement->set_level_configs(given));
    EXPECT_EQ(retracement->level_configs(), given);
    EXPECT_TRUE(retracement->set_level_configs({}));
    EXPECT_EQ(retracement->level_configs(), std::vector<FibLevelConfig>{});

    auto zones = make_tool<FibTimeZones>({{3, 4}});
    // Time zones reject level records, report false, and take only the first of the given points.
    // Translating (7, 8) by (1, 1) then gives (8, 9).
    EXPECT_FALSE(zones->set_level_configs(given));
    zones->set_points(Points{{7, 8}, {9, 10}});
    zones->translate(1, 1);
    EXPECT_EQ(zones->points(), (Points{{8, 9}}));

    auto extension = make_tool<FibTrendExtension>({{0, 0}, {1, 1}, {2, 2}});
    // A single point replaces only p1, while the extension keeps its existing p2 and p3.
    extension->set_points(Points{{5, 5}});
    EXPECT_EQ(extension->points(), (Points{{5, 5}, {1, 1}, {2, 2}}));
}

TEST(FibLevelTools, TextAnchors) {
    // Retracement start is the lower price less 8 (100 − 8 = 92). End is the upper price plus 8
    // and a 14-pixel font size (200 + 22 = 222). Channel anchors sit 10 bars inside the extreme
    // bars and 10 + 7 inside the extreme prices (90 − 17 = 73, 0 + 17 = 17). Centre anchors use
    // the mean of the points: (0 + 100 + 50) / 3 = 50.
    const LabelCase cases[] = {
        {"retracement above the points", [] { return make_tool<FibRetracement>({{10, 200}, {0, 100}}); },
         TextAlign::Start, TextAlign::Start, TextAnchor::make("#2196F3", 0.0, 92.0)},
        {"retracement centred", [] { return make_tool<FibRetracement>({{10, 200}, {0, 100}}); },
         TextAlign::Center, TextAlign::Center, TextAnchor::make("#2196F3", 5.0, 150.0)},
        {"retracement below the points, a font size further",
         [] { return make_tool<FibRetracement>({{10, 200}, {0, 100}}); }, TextAlign::End,
         TextAlign::End, TextAnchor::make("#2196F3", 10.0, 222.0)},
        {"channel inside its points",
         [] { return make_tool<FibChannel>({{0, 0}, {100, 30}, {50, 90}}); }, TextAlign::Start,
         TextAlign::End, TextAnchor::make("#2196F3", 10.0, 90 - 10 - 7.0)},
        {"channel at the mean of its points",
         [] { return make_tool<FibChannel>({{0, 0}, {100, 30}, {50, 90}}); }, TextAlign::Center,
         TextAlign::Center, TextAnchor::make("#2196F3", 50.0, 40.0)},
        {"channel end, start", [] { return make_tool<FibChannel>({{0, 0}, {100, 30}, {50, 90}}); },
         TextAlign::End, TextAlign::Start, TextAnchor::make("#2196F3", 90.0, 17.0)},
        {"extension has no label", [] { return make_tool<FibTrendExtension>({}); }, TextAlign::Center,
         TextAlign::Center, std::nullopt},
        {"time zones have no label", [] { return make_tool<FibTimeZones>({}); }, TextAlign::Center,
         TextAlign::Center, std::nullopt},
        {"trend time has no label", [] { return make_tool<FibTrendTime>({}); }, TextAlign::Center,
         TextAlign::Center, std::nullopt},
    };
    expect_label_anchors(cases);
}

TEST(FibLevelTools, Json) {
    // Lists the serialised keys for each tool type.
    const JsonKeysCase cases[] = {
        {"fib_retracement",
         {"data", "bar1", "price1", "bar2", "price2", "level_configs", "show_prices",
          "show_percentages", "extend_left", "extend_right", "show_fill", "fill_opacity"}},
        {"fib_trend_extension",
         {"data", "bar1", "price1", "bar2", "price2", "bar3", "price3", "levels", "show_prices",
          "show_percentages", "extend_right"}},
        {"fib_channel",
         {"data", "bar1", "price1", "bar2", "price2", "bar3", "price3", "levels", "show_prices",
          "extend"}},
        {"fib_time_zones", {"data", "start_bar", "start_price", "zone_count", "show_labels"}},
        {"fib_trend_time", {"data", "bar1", "price1", "bar2", "price2", "levels", "show_labels"}},
    };
    expect_json_keys(cases);
    // Defaults show through here: twelve zones, labels on, and whole numbers written with a
    // trailing ".0".
    EXPECT_TRUE(create_tool("fib_time_zones", {})
                    ->to_json()
                    .ends_with(R"("start_bar":0.0,"start_price":0.0,"zone_count":12,"show_labels":true})"));
    auto extension = make_tool<FibTrendExtension>({});
    extension->levels = {0.0, 1.618};
    // The default p3 (15, 5) is serialised, and the levels are written as a plain number array,
    // not as records.
    EXPECT_TRUE(extension->to_json().ends_with(
        R"("bar3":15.0,"price3":5.0,"levels":[0.0,1.618],"show_prices":true,)"
        R"("show_percentages":true,"extend_right":true})"))
        << extension->to_json();
}

// The four tools that expose level records pass true as the second argument. Time zones, which
// expose none, use the default.
TEST(FibLevelTools, HonourTheToolContract) {
    for (std::string_view type_id :
         {"fib_retracement", "fib_trend_extension", "fib_channel", "fib_trend_time"}) {
        testing::expect_tool_contract(type_id, true);
    }
    testing::expect_tool_contract("fib_time_zones");
}

}  // namespace
}  // namespace mirovak
