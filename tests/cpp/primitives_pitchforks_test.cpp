// Pitchforks: the four members share one record and differ in their pivot,
// in how the lines are computed and in whether they place a label. Drawn
// through a recording context with an identity mapping on an 800 × 600 area.
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <cmath>
#include <functional>
#include <numbers>
#include <string>
#include <vector>

#include "mirovak/primitives/pitchforks/pitchfork.hpp"
#include "mirovak/primitives/registry.hpp"
#include "support/tool_contract.hpp"
#include "support/tool_test_helpers.hpp"

namespace mirovak {
namespace {

using namespace testing;

// The defaults match an untouched tool, and dash holds the literal text for set_line_dash.
struct Line {
    double x1, y1, x2, y2;
    std::string color = "#2196F3";
    double width = 1.0;
    std::string dash = "[]";
};

// One stroke per level with its own set-up, then the dash reset.
Calls level_lines(std::vector<Line> lines) {
    Calls calls;
    for (const auto& line : lines) {
        // Coordinates print as given, so callers add the 0.5 snap themselves.
        calls.insert(calls.end(),
                     {quoted_call_text("set_stroke_color", line.color),
                      call_text("set_stroke_width", {line.width}), "set_line_dash(" + line.dash + ")",
                      "begin_path()", call_text("move_to", {line.x1, line.y1}),
                      call_text("line_to", {line.x2, line.y2}), "stroke()"});
    }
    calls.push_back("set_line_dash([])");
    return calls;
}

// Extended lines run from x 0 to 1600, twice the 800 px width. The five default levels -1, -0.5,
// 0, 0.5, 1 map to y 110, 105, 100, 95, 90, so level -1 passes through p2 and level 1 through p3.
TEST(Pitchforks, DefaultFromOnePointRunsTwiceTheWidthAlongTheMedian) {
    // p1 (0, 100), p2 (10, 110), p3 (10, 90): m = (10, 100); every line is horizontal.
    EXPECT_EQ(rendered(*make_tool<Pitchfork>({{0, 100}})),
              level_lines({{0.5, 110.5, 1600.5, 110.5},
                           {0.5, 105.5, 1600.5, 105.5},
                           {0.5, 100.5, 1600.5, 100.5},
                           {0.5, 95.5, 1600.5, 95.5},
                           {0.5, 90.5, 1600.5, 90.5}}));
}

TEST(Pitchforks, UnextendedLinesEndOnTheLineThroughTheReactionPoints) {
    const Points points{{0, 0}, {10, 20}, {10, 0}};  // m = (10, 10)
    // Returns the tool as a Primitive pointer so every case shares one type.
    auto unextended = [](auto tool) {
        tool->extend = false;
        tool->set_level_configs(level_configs_from_ratios({-1.0, 0.0, 1.0}));
        return std::unique_ptr<Primitive>(std::move(tool));
    };
    // The expected lines follow start = pivot + level × (p3 - p2)/2 and end = m + level × (p3 -
    // p2)/2. For the Schiff case, level -1 therefore runs from (5, 15) to (10, 20).
    const RenderCase cases[] = {
        {"pitchfork: outer lines through p2 and p3",
         [&] { return unextended(make_tool<Pitchfork>(points)); },
         level_lines({{0.5, 10.5, 10.5, 20.5}, {0.5, 0.5, 10.5, 10.5}, {0.5, -9.5, 10.5, 0.5}})},
        {"inside pitchfork: the same lines from bar-price units",
         [&] { return unextended(make_tool<InsidePitchfork>(points)); },
         level_lines({{0.5, 10.5, 10.5, 20.5}, {0.5, 0.5, 10.5, 10.5}, {0.5, -9.5, 10.5, 0.5}})},
        {"schiff: pivot halfway between p1 and m",
         [&] { return unextended(make_tool<SchiffPitchfork>(points)); },
         level_lines({{5.5, 15.5, 10.5, 20.5}, {5.5, 5.5, 10.5, 10.5}, {5.5, -4.5, 10.5, 0.5}})},
        {"modified schiff: pivot halfway in price only",
         [&] { return unextended(make_tool<ModifiedSchiff>(points)); },
         level_lines({{0.5, 15.5, 10.5, 20.5}, {0.5, 5.5, 10.5, 10.5}, {0.5, -4.5, 10.5, 0.5}})},
    };
    expect_renders(cases);
}

TEST(Pitchforks, ExtendedLineDirectionAndDegenerateLines) {
    // Median from (0, 0) towards (30, 40): unit (0.6, 0.8), pushed 1600 px.
    auto tool = make_tool<Pitchfork>({{0, 0}, {30, 50}, {30, 30}});
    tool->set_level_configs({FibLevelConfig::make(0.0)});
    // 1600 × 0.6 = 960 and 1600 × 0.8 = 1280, before the snap.
    EXPECT_EQ(rendered(*tool), level_lines({{0.5, 0.5, 960.5, 1280.5}}));

    // Pivot on m: the extended median has no direction and adds nothing.
    auto degenerate = make_tool<Pitchfork>({{10, 10}, {10, 20}, {10, 0}});
    degenerate->set_level_configs({FibLevelConfig::make(0.0)});
    // The path gets move_to and stroke but no line_to, and the set-up and trailing reset still
    // appear.
    EXPECT_EQ(rendered(*degenerate),
              (Calls{quoted_call_text("set_stroke_color", "#2196F3"), "set_stroke_width(1)",
                     "set_line_dash([])", "begin_path()", "move_to(10.5,10.5)", "stroke()",
                     "set_line_dash([])"}));
}

// Level colour, width and style override the tool's width 3 and dashed style one by one. All five
// ratio-0 levels draw the same segment from (0, 100) to (10, 100).
TEST(Pitchforks, EachLevelHasItsOwnStroke) {
    auto tool = make_tool<Pitchfork>({{0, 100}});
    tool->extend = false;
    tool->data_mut().style = PrimitiveLineStyle::dashed;
    tool->data_mut().width = 3;
    std::vector<FibLevelConfig> levels(5, FibLevelConfig::make(0.0));
    levels[0].style = "solid";  // the tool's style applies
    levels[1].style = "dotted";
    levels[1].color = "#FF0000";
    levels[2].style = "large_dashed";
    levels[2].width = 0.5;
    levels[3].style = "largedashed";  // not a level style name: the tool's style
    levels[4].style = "sparse_dotted";
    tool->set_level_configs(levels);
    EXPECT_EQ(rendered(*tool), level_lines({{0.5, 100.5, 10.5, 100.5, "#2196F3", 3, "[8,4]"},
                                            {0.5, 100.5, 10.5, 100.5, "#FF0000", 3, "[2,2]"},
                                            {0.5, 100.5, 10.5, 100.5, "#2196F3", 0.5, "[12,6]"},
                                            {0.5, 100.5, 10.5, 100.5, "#2196F3", 3, "[8,4]"},
                                            {0.5, 100.5, 10.5, 100.5, "#2196F3", 3, "[2,8]"}}));

    tool->data_mut().style = PrimitiveLineStyle::solid;
    auto invisible = FibLevelConfig::make(0.5);
    invisible.visible = false;
    // An invisible level stays in level_configs but draws nothing, and an empty list is accepted
    // the same way.
    EXPECT_TRUE(tool->set_level_configs({invisible}));
    EXPECT_EQ(rendered(*tool), (Calls{"set_line_dash([])"}));
    EXPECT_EQ(tool->level_configs(), (std::vector<FibLevelConfig>{invisible}));
    EXPECT_TRUE(tool->set_level_configs({}));
    EXPECT_EQ(rendered(*tool), (Calls{"set_line_dash([])"}));
}

// With two points, p3 still derives from p1: (15, 90).
TEST(Pitchforks, FactoriesAndPoints) {
    struct Case {
        Points given;
        Points expected;
    };
    const Case cases[] = {
        {{}, {{0, 0}, {10, 10}, {10, -10}}},
        {{{5, 100}}, {{5, 100}, {15, 110}, {15, 90}}},
        {{{5, 100}, {8, 120}}, {{5, 100}, {8, 120}, {15, 90}}},
        {{{5, 100}, {8, 120}, {9, 80}, {1, 1}}, {{5, 100}, {8, 120}, {9, 80}}},
    };
    const std::pair<std::string_view, std::string_view> members[] = {
        {"pitchfork", "Pitchfork"},
        {"schiff_pitchfork", "Schiff Pitchfork"},
        {"modified_schiff", "Modified Schiff"},
        {"inside_pitchfork", "Inside Pitchfork"},
    };
    // The colour passed to create becomes the tool colour.
    const auto registry = PrimitiveRegistry::global().read();
    for (const auto& [type_id, name] : members) {
        for (const auto& c : cases) {
            SCOPED_TRACE(std::string(type_id) + " from " + std::to_string(c.given.size()));
            auto tool = registry->create(type_id, c.given, "#FF0000");
            ASSERT_NE(tool, nullptr);
            EXPECT_EQ(tool->type_id(), type_id);
            EXPECT_EQ(tool->display_name(), name);
            EXPECT_EQ(tool->kind(), PrimitiveKind::Channels);
            EXPECT_EQ(tool->data().width, 1.0);
            EXPECT_EQ(tool->data().color, PrimitiveColor::make("#FF0000"));
            EXPECT_EQ(tool->points(), c.expected);
            EXPECT_EQ(tool->level_configs(),
                      level_configs_from_ratios({-1.0, -0.5, 0.0, 0.5, 1.0}));
        }
    }

    auto tool = make_tool<Pitchfork>({{0, 0}, {1, 1}, {2, 2}});
    tool->set_points(Points{{5, 5}});
    EXPECT_EQ(tool->points(), (Points{{5, 5}, {1, 1}, {2, 2}}));
    tool->set_points(Points{{6, 6}, {7, 7}});
    EXPECT_EQ(tool->points(), (Points{{6, 6}, {7, 7}, {2, 2}}));
    tool->translate(1, -1);
    EXPECT_EQ(tool->points(), (Points{{7, 5}, {8, 6}, {3, 1}}));
}

// Here m is (10, 10). The midway pivot averages p1 and m, while the price-only one keeps p1's bar
// and halves only the price.
TEST(Pitchforks, Pivots) {
    const std::array<PrimitivePoint, 3> points{{{0, 0}, {10, 20}, {10, 0}}};
    EXPECT_EQ(pitchfork_pivot(points, PitchforkPivot::FirstPoint), (PrimitivePoint{0, 0}));
    EXPECT_EQ(pitchfork_pivot(points, PitchforkPivot::MidwayToMedian), (PrimitivePoint{5, 5}));
    EXPECT_EQ(pitchfork_pivot(points, PitchforkPivot::MidwayInPriceOnly), (PrimitivePoint{0, 5}));
}

TEST(Pitchforks, TextAnchors) {
    // d = 14 × 0.5 + 5 = 12; fractions 0.2, 0.5, 0.8 along pivot → m.
    struct Case {
        const char* name;
        std::function<std::unique_ptr<Primitive>()> tool;
        TextAlign h_align;
        TextAlign v_align;
        std::optional<std::array<double, 3>> expected;  // x, y, rotation
    };
    // With pivot (0, 100) and m (100, 100), Start picks fraction 0.2 (x 20) and End 0.8 (x 80).
    // Vertical Start subtracts 12 from y and End adds 12. A right-to-left fork keeps Start at 88,
    // unrotated. The Schiff median runs from (5, 5) to (10, 10), giving centre (7.5, 7.5) and
    // rotation pi/4.
    const Case cases[] = {
        {"pitchfork start above", [] { return make_tool<Pitchfork>({{0, 100}, {100, 110}, {100, 90}}); },
         TextAlign::Start, TextAlign::Start, std::array{20.0, 88.0, 0.0}},
        {"pitchfork end below", [] { return make_tool<Pitchfork>({{0, 100}, {100, 110}, {100, 90}}); },
         TextAlign::End, TextAlign::End, std::array{80.0, 112.0, 0.0}},
        {"right-to-left pitchfork keeps start above",
         [] { return make_tool<Pitchfork>({{100, 100}, {0, 110}, {0, 90}}); }, TextAlign::Center,
         TextAlign::Start, std::array{50.0, 88.0, 0.0}},
        {"schiff along its own median",
         [] { return make_tool<SchiffPitchfork>({{0, 0}, {10, 20}, {10, 0}}); }, TextAlign::Center,
         TextAlign::Center, std::array{7.5, 7.5, std::numbers::pi / 4}},
        {"pivot on m: at the pivot, unrotated",
         [] { return make_tool<Pitchfork>({{10, 10}, {10, 20}, {10, 0}}); }, TextAlign::End,
         TextAlign::End, std::array{10.0, 10.0, 0.0}},
        {"modified schiff has no label", [] { return make_tool<ModifiedSchiff>({{0, 100}}); },
         TextAlign::Center, TextAlign::Center, std::nullopt},
        {"inside pitchfork has no label", [] { return make_tool<InsidePitchfork>({{0, 100}}); },
         TextAlign::Center, TextAlign::Center, std::nullopt},
    };
    RecordingContext context;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto tool = c.tool();
        // Empty text yields no anchor for any member.
        tool->data_mut().text = PrimitiveText::make("");
        EXPECT_FALSE(tool->text_anchor(context).has_value());
        set_label(*tool, "label", c.h_align, c.v_align);
        const auto anchor = tool->text_anchor(context);
        ASSERT_EQ(anchor.has_value(), c.expected.has_value());
        if (!anchor) continue;
        EXPECT_EQ(anchor->color, "#2196F3");
        // Near comparisons absorb rounding in fractions and the angle.
        EXPECT_NEAR(anchor->x, (*c.expected)[0], 1e-9);
        EXPECT_NEAR(anchor->y, (*c.expected)[1], 1e-9);
        EXPECT_NEAR(anchor->rotation, (*c.expected)[2], 1e-12);
    }
}

TEST(Pitchforks, Json) {
    // Unset level colour and width serialise as null, and a clone must produce identical JSON.
    auto tool = make_tool<ModifiedSchiff>({{1, 2}, {3, 4}, {5, 6}});
    tool->set_level_configs({FibLevelConfig::make(0.5)});
    tool->show_labels = false;
    const std::string json = tool->to_json();
    EXPECT_TRUE(json.starts_with(R"({"data":{"id":0,"type_id":"modified_schiff",)"
                                 R"("display_name":"Modified Schiff",)"))
        << json;
    EXPECT_TRUE(json.ends_with(
        R"("bar1":1.0,"price1":2.0,"bar2":3.0,"price2":4.0,"bar3":5.0,"price3":6.0,)"
        R"("level_configs":[{"level":0.5,"visible":true,"color":null,"width":null,)"
        R"("style":"solid","fill_color":null,"fill_opacity":0.1,"fill_enabled":false}],)"
        R"("extend":true,"show_labels":false})"))
        << json;
    EXPECT_EQ(tool->clone_box()->to_json(), json);
    // A default pitchfork serialises its five levels, starting at -1.
    const auto parsed = nlohmann::ordered_json::parse(make_tool<Pitchfork>({})->to_json());
    EXPECT_EQ(parsed["level_configs"].size(), 5u);
    EXPECT_EQ(parsed["level_configs"][0]["level"], -1.0);
}

TEST(Pitchforks, HonourTheToolContract) {
    for (std::string_view type_id :
         {"pitchfork", "schiff_pitchfork", "modified_schiff", "inside_pitchfork"}) {
        testing::expect_tool_contract(type_id, true);
    }
}

}  // namespace
}  // namespace mirovak
