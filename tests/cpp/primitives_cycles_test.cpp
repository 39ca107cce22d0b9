// Cycle tools (cycle lines, time cycles, sine wave), drawn through a recording
// context on an 800 × 600 area with the identity mapping.
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <cmath>
#include <numbers>
#include <string>
#include <vector>

#include "mirovak/primitives/cycles/cycle_lines.hpp"
#include "mirovak/primitives/cycles/sine_wave.hpp"
#include "mirovak/primitives/cycles/time_cycles.hpp"
#include "mirovak/primitives/registry.hpp"
#include "support/tool_test_helpers.hpp"

namespace mirovak {
namespace {

using namespace testing;

// Cycle lines keep the given bars but force both prices to 0, with a missing second bar placed 20
// bars on. Time cycles store the centre and the centre plus radius, so (4, 230) becomes (16, 230)
// from radius 6. Sine waves default to 40 bars on and width 2.
TEST(CycleTools, FactoryDefaults) {
    struct Case {
        std::string_view type_id;
        double width;
        Points given;
        Points expected;
    };
    const Case cases[] = {
        {"cycle_lines", 1, {}, {{0, 0}, {20, 0}}},
        {"cycle_lines", 1, {{5, 50}}, {{5, 0}, {25, 0}}},
        {"cycle_lines", 1, {{5, 50}, {9, 40}}, {{5, 0}, {9, 0}}},
        {"time_cycles", 1, {}, {{0, 100}, {20, 105}}},
        {"time_cycles", 1, {{10, 200}}, {{10, 200}, {30, 210}}},
        {"time_cycles", 1, {{10, 200}, {4, 230}}, {{10, 200}, {16, 230}}},
        {"sine_wave", 2, {}, {{0, 100}, {40, 100}}},
        {"sine_wave", 2, {{5, 50}}, {{5, 50}, {45, 50}}},
        {"sine_wave", 2, {{5, 50}, {9, 40}, {1, 1}}, {{5, 50}, {9, 40}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.type_id) + " from " + std::to_string(c.given.size()));
        const auto tool = create_tool(c.type_id, c.given);
        ASSERT_NE(tool, nullptr);
        EXPECT_EQ(tool->points(), c.expected);
        EXPECT_EQ(tool->kind(), PrimitiveKind::Measurement);
        EXPECT_EQ(tool->data().width, c.width);
    }
}

// Spacing is the bar gap of 20, and the lines start at the smaller bar whatever the point order.
// extend_left moves the start back three spacings to 40, extend_right adds three more lines, and
// both together give nine. Each line runs the full 600 px height at width 1.
TEST(CycleTools, CycleLinesCountAndStartByExtension) {
    // Bars 100 and 120: spacing 20, count 3.
    struct Case {
        bool left, right;
        std::vector<double> xs;
    };
    const Case cases[] = {
        {false, false, {100, 120, 140}},
        {false, true, {100, 120, 140, 160, 180, 200}},
        {true, true, {40, 60, 80, 100, 120, 140, 160, 180, 200}},
        {true, false, {40, 60, 80}},
    };
    for (const auto& c : cases) {
        auto tool = make_tool<CycleLines>({{120, 0}, {100, 0}});
        tool->count = 3;
        tool->extend_left = c.left;
        tool->extend_right = c.right;
        Calls expected = stroke_setup(1);
        for (double x : c.xs) {
            const Calls line = segments({{x + 0.5, 0.5, x + 0.5, 600.5}});
            expected.insert(expected.end(), line.begin(), line.end());
        }
        EXPECT_EQ(rendered(*tool), expected) << c.left << c.right;
    }
}

// A 0.05-bar gap is too small to draw: only the dpr query and two bar_to_x queries are recorded,
// with no style calls. A NaN bar, and time cycles with radii of 0.05, also draw nothing.
TEST(CycleTools, DegenerateSpacingDrawsNothing) {
    RecordingContext context;
    context.record_queries = true;
    make_tool<CycleLines>({{100, 0}, {100.05, 0}})->render(context, false);
    EXPECT_EQ(context.calls, (Calls{"dpr()", "bar_to_x(100)", "bar_to_x(100.05)"}));
    constexpr double nan = std::numeric_limits<double>::quiet_NaN();
    EXPECT_TRUE(rendered(*make_tool<CycleLines>({{nan, 0}, {100, 0}})).empty());
    EXPECT_TRUE(rendered(*make_tool<TimeCycles>({{100, 100}, {100.05, 100.05}})).empty());
}

// Ring k has radii k × 30 and k × 10 around the snapped centre, and the radii themselves are not
// snapped. The dashed [3, 3] vertical centre line follows the rings and is still drawn when count
// is 0.
TEST(CycleTools, TimeCyclesRingsAndCentreLine) {
    auto tool = make_tool<TimeCycles>({{100, 200}, {130, 210}});
    tool->count = 2;
    EXPECT_EQ(rendered(*tool),
              concat({stroke_setup(1),
                      {"begin_path()", call_text("ellipse", {100.5, 200.5, 30, 10, 0, 0, two_pi}),
                       "stroke()", "begin_path()",
                       call_text("ellipse", {100.5, 200.5, 60, 20, 0, 0, two_pi}), "stroke()",
                       list_call_text("set_line_dash", {3, 3})},
                      segments({{100.5, 0.5, 100.5, 600.5}})}));
    tool->count = 0;
    EXPECT_EQ(rendered(*tool), concat({stroke_setup(1), {list_call_text("set_line_dash", {3, 3})},
                                       segments({{100.5, 0.5, 100.5, 600.5}})}));
}

TEST(CycleTools, SineWaveSamples) {
    const Calls calls = rendered(*make_tool<SineWave>({{100, 300}, {200, 300}}));
    // The calls are three style calls, begin_path, a move_to plus 100 line_to samples (one per bar
    // from 100 to 200), and stroke.
    ASSERT_EQ(calls.size(), 3u + 1 + 101 + 1);
    EXPECT_EQ(calls[3], "begin_path()");
    EXPECT_EQ(calls[4], "move_to(100.5,300.5)");
    // A quarter of the first of two cycles bends down by the amplitude.
    EXPECT_EQ(calls[4 + 13], "line_to(113.5,310.5)");
    EXPECT_EQ(calls[4 + 100], "line_to(200.5,300.5)");
    EXPECT_EQ(calls.back(), "stroke()");

    // With no cycles every sample sits on the middle price 310, halfway between 300 and 320; one
    // full cycle ends back at that middle.
    auto flat = make_tool<SineWave>({{100, 300}, {200, 320}});
    flat->cycles = 0;
    for (const auto& recorded : calls_starting(rendered(*flat), "line_to")) {
        EXPECT_TRUE(recorded.ends_with(",310.5)")) << recorded;
    }
    flat->cycles = 1;
    EXPECT_EQ(calls_starting(rendered(*flat), "line_to").back(), "line_to(200.5,310.5)");
}

// Anchors sit inside the tool's box with a 10 px horizontal and 17 px vertical inset. Cycle lines
// span bars 100 … 300 and the full 0 … 600 height, so Start is (110, 17) and End is (290, 583).
// The outer ring's box, −50 … 250 by 150 … 250, gives x −40 and y 233.
TEST(CycleTools, TextAnchorsUseTheirBoxes) {
    struct Case {
        const char* name;
        std::function<std::unique_ptr<Primitive>()> tool;
        TextAlign h_align, v_align;
        double x, y;
    };
    const Case cases[] = {
        {"cycle lines span the height", [] { return make_tool<CycleLines>({{300, 0}, {100, 0}}); },
         TextAlign::Start, TextAlign::Start, 110, 17},
        {"cycle lines end", [] { return make_tool<CycleLines>({{300, 0}, {100, 0}}); }, TextAlign::End,
         TextAlign::End, 290, 583},
        {"time cycles centre", [] { return make_tool<TimeCycles>({{100, 200}, {130, 210}}); },
         TextAlign::Center, TextAlign::Center, 100, 200},
        {"time cycles outer ring",  // count 5: x 100 ± 150, y 200 ± 50
         [] { return make_tool<TimeCycles>({{100, 200}, {130, 210}}); }, TextAlign::Start,
         TextAlign::End, -40, 233},
        {"sine wave around its middle", [] { return make_tool<SineWave>({{200, 300}, {100, 320}}); },
         TextAlign::End, TextAlign::Start, 190, 317},
    };
    RecordingContext context;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto tool = c.tool();
        EXPECT_FALSE(tool->text_anchor(context).has_value());
        set_label(*tool, "cycle", c.h_align, c.v_align);
        EXPECT_EQ(tool->text_anchor(context), TextAnchor::make("#2196F3", c.x, c.y));
    }
}

// A single point moves the centre and keeps the radii, 20 and 5 here. Two points set the radii as
// distances, 6 and 10, and the second point is reported as centre plus radius. An empty list keeps
// the current points.
TEST(CycleTools, TimeCyclesPointsSetRadiiFromTheCentre) {
    auto tool = make_tool<TimeCycles>({});
    tool->set_points(Points{{10, 50}});
    EXPECT_EQ(tool->points(), (Points{{10, 50}, {30, 55}}));
    tool->set_points(Points{{10, 50}, {4, 40}});
    EXPECT_EQ(tool->radius_bars, 6);
    EXPECT_EQ(tool->radius_price, 10);
    tool->translate(1, 1);
    EXPECT_EQ(tool->points(), (Points{{11, 51}, {17, 61}}));
    tool->set_points(Points{});
    EXPECT_EQ(tool->points(), (Points{{11, 51}, {17, 61}}));
}

// Time cycles serialise one centre and two radii rather than two points; the default radii are 20
// bars and 5 in price.
TEST(CycleTools, JsonKeys) {
    const JsonKeysCase cases[] = {
        {"cycle_lines", {"data", "bar1", "bar2", "count", "extend_left", "extend_right"}},
        {"time_cycles", {"data", "bar", "price", "radius_bars", "radius_price", "count"}},
        {"sine_wave", {"data", "bar1", "price1", "bar2", "price2", "amplitude", "cycles"}},
    };
    expect_json_keys(cases);
    const std::string json = create_tool("time_cycles", {})->to_json();
    EXPECT_EQ(json.substr(json.find("},\"bar\"")),
              R"(},"bar":0.0,"price":100.0,"radius_bars":20.0,"radius_price":5.0,"count":5})");
}

}  // namespace
}  // namespace mirovak
