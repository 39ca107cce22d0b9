// Fibonacci geometric tools: fan, speed/resistance fan, arcs, circles, spiral
// and wedge, drawn through a recording context with an identity mapping
// (bar = x, price = y) on an 800 × 600 area.
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <functional>
#include <numbers>
#include <string>
#include <vector>

#include "mirovak/primitives/fibonacci/fib_arcs.hpp"
#include "mirovak/primitives/fibonacci/fib_circles.hpp"
#include "mirovak/primitives/fibonacci/fib_fan.hpp"
#include "mirovak/primitives/fibonacci/fib_speed_resistance.hpp"
#include "mirovak/primitives/fibonacci/fib_spiral.hpp"
#include "mirovak/primitives/fibonacci/fib_wedge.hpp"
#include "mirovak/primitives/registry.hpp"
#include "support/tool_contract.hpp"
#include "support/tool_test_helpers.hpp"

namespace mirovak {
namespace {

using namespace testing;

constexpr double pi = std::numbers::pi;

// Renders with record_queries set, so the call list also holds the context's queries such as
// bar_to_x, price_to_y and dpr(). The tests use these to see whether a tool asked for the pixel
// ratio.
Calls rendered_with_queries(const Primitive& tool) {
    RecordingContext context;
    context.record_queries = true;
    tool.render(context, false);
    return context.calls;
}


// Expected calls for one stroked ellipse with no rotation. Unlike the segments, its centre and
// radii carry no 0.5 offset.
Calls ellipse(double cx, double cy, double rx, double ry, double start, double end) {
    return {"begin_path()", call_text("ellipse", {cx, cy, rx, ry, 0, start, end}), "stroke()"};
}

TEST(FibGeometricTools, RenderAsExactCallSequences) {
    const RenderCase cases[] = {
        {"fan unextended: base line and a ray per ratio to the vertical through p2",
         [] {
             // With p1 (0, 100) and p2 (10, 200), each ray ends on the vertical through p2. Its
             // end price is p1's price plus the ratio of the 100 rise, rounded before the 0.5
             // offset: 0.236 gives 123.6, drawn at 124.5.
             auto tool = make_tool<FibFan>({{0, 100}, {10, 200}});
             tool->extend = false;
             return tool;
         },
         concat({stroke_setup(1), segments({{0.5, 100.5, 10.5, 200.5}}), segments({{0.5, 100.5, 10.5, 124.5}}),
                 segments({{0.5, 100.5, 10.5, 138.5}}), segments({{0.5, 100.5, 10.5, 150.5}}),
                 segments({{0.5, 100.5, 10.5, 162.5}}), segments({{0.5, 100.5, 10.5, 179.5}}), dash_reset})},
        {"fan extended to twice the width",
         [] {
             // The 0.8 ray aims at (60, 80) and is drawn out to (960, 1280), sixteen times as far
             // along the same direction.
             auto tool = make_tool<FibFan>({{0, 0}, {60, 100}});
             tool->levels = {0.8};
             return tool;
         },
         concat({stroke_setup(1), segments({{0.5, 0.5, 60.5, 100.5}}), segments({{0.5, 0.5, 960.5, 1280.5}}), dash_reset})},
        {"fan ray of zero length adds nothing",
         [] {
             // With p1 and p2 on one bar, the level-0 ray ends at p1, so its path holds a move_to
             // and no line_to.
             auto tool = make_tool<FibFan>({{10, 10}, {10, 50}});
             tool->levels = {0.0};
             return tool;
         },
         concat({stroke_setup(1), segments({{10.5, 10.5, 10.5, 50.5}}), {"begin_path()", "move_to(10.5,10.5)", "stroke()"},
                 dash_reset})},
        {"speed resistance reversed aims at one minus the ratio, always extended",
         [] {
             // Reversed, the 0.2 level aims where the fan's 0.8 does. The same end point (960.5,
             // 1280.5) shows the ray is extended although no extend flag is set.
             auto tool = make_tool<FibSpeedResistance>({{0, 0}, {60, 100}});
             tool->levels = {0.2};
             tool->reverse = true;
             return tool;
         },
         concat({stroke_setup(1), segments({{0.5, 0.5, 60.5, 100.5}}), segments({{0.5, 0.5, 960.5, 1280.5}}), dash_reset})},
        {"arcs: half-ellipses about p2 facing p1, at least one pixel high",
         [] {
             // A flat move has no height, so each arc's vertical radius equals its ratio (0.5,
             // then 1). The angles run from −3π/2 to −π/2, the half centred on −π that faces p1 on
             // the left.
             auto tool = make_tool<FibArcs>({{0, 50}, {100, 50}});
             tool->levels = {0.5, 1.0};
             return tool;
         },
         concat({stroke_setup(1), segments({{0.5, 50.5, 100.5, 50.5}}),
                 ellipse(100, 50, 50, 0.5, -pi - pi / 2, -pi + pi / 2),
                 ellipse(100, 50, 100, 1, -pi - pi / 2, -pi + pi / 2), dash_reset})},
        {"arcs as full ellipses through p1 at level 1",
         [] {
             // With full_circle, radii of √2 times the bar and price spans put p1 on the level-1
             // ellipse, since at 45° each offset equals the span itself.
             auto tool = make_tool<FibArcs>({{0, 0}, {30, 40}});
             tool->levels = {1.0};
             tool->full_circle = true;
             return tool;
         },
         concat({stroke_setup(1), segments({{0.5, 0.5, 30.5, 40.5}}),
                 ellipse(30, 40, std::hypot(1.0, 1.0) * 30, std::hypot(1.0, 1.0) * 40, 0, 2 * pi), dash_reset})},
        {"circles: radii from the distances to the edge, unsnapped",
         [] {
             // The centre is p1 and the radii are the ratio times the distances to the edge, 50
             // bars and 20 in price, so 0.5 gives 25 by 10.
             auto tool = make_tool<FibCircles>({{100, 100}, {50, 80}});
             tool->levels = {0.5, 1.0};
             return tool;
         },
         concat({stroke_setup(1), ellipse(100, 100, 25, 10, 0, 2 * pi), ellipse(100, 100, 50, 20, 0, 2 * pi),
                 dash_reset})},
        {"circles with the edge on the centre's bar have no width",
         [] {
             // With the edge on the centre's bar the horizontal radius is zero, and the ellipse is
             // still drawn.
             auto tool = make_tool<FibCircles>({{100, 100}, {100, 80}});
             tool->levels = {1.0};
             return tool;
         },
         concat({stroke_setup(1), ellipse(100, 100, 0, 20, 0, 2 * pi), dash_reset})},
        {"wedge: fill, triangle, then a cross line per ratio",
         [] {
             // The fill comes first, unsnapped, in the colour with its opacity appended as FF. The
             // snapped outline follows. The 0.5 cross line then joins the midpoints of the two
             // sides from p1, (50, 25) and (50, −25).
             auto tool = make_tool<FibWedge>({{0, 0}, {100, 50}, {100, -50}});
             tool->levels = {0.5};
             tool->fill = true;
             tool->fill_opacity = 1.0;
             return tool;
         },
         concat({{quoted_call_text("set_fill_color", "#2196F3FF"), "begin_path()", "move_to(0,0)",
                  "line_to(100,50)", "line_to(100,-50)", "close_path()", "fill()"},
                 stroke_setup(1),
                 {"begin_path()", "move_to(0.5,0.5)", "line_to(100.5,50.5)",
                  "line_to(100.5,-49.5)", "close_path()", "stroke()"},
                 segments({{50.5, 25.5, 50.5, -24.5}}), dash_reset})},
    };
    expect_renders(cases);
}

// Checks the geometry of the arcs for moves in all four directions, rather than comparing fixed
// call text.
TEST(FibArcs, EachArcCrossesTheMoveAtItsRatio) {
    // The middle of each half-ellipse lies on the move, the ratio of the way
    // from p2 back to p1, whichever way the move runs.
    for (const Points& move : {Points{{0, 300}, {200, 100}}, Points{{200, 100}, {0, 300}},
                               Points{{300, 50}, {100, 250}}, Points{{0, 100}, {400, 130}}}) {
        auto tool = make_tool<FibArcs>(move);
        tool->levels = {0.382, 0.618};
        RecordingContext context;
        tool->render(context, false);
        const Calls arcs = calls_starting(context.calls, "ellipse");
        ASSERT_EQ(arcs.size(), 2u);
        for (std::size_t k = 0; k < arcs.size(); ++k) {
            double cx, cy, rx, ry, rotation, start, end;
            // Reads back the seven arguments of each ellipse call, so the recorded text must keep
            // this exact format.
            ASSERT_EQ(std::sscanf(arcs[k].c_str(), "ellipse(%lf,%lf,%lf,%lf,%lf,%lf,%lf)", &cx, &cy, &rx, &ry,
                                  &rotation, &start, &end),
                      7);
            // The midpoint angle of the half-ellipse is where the arc crosses the move.
            const double middle = (start + end) / 2;
            const double ratio = tool->levels[k];
            // The point at that angle must equal p2 plus the ratio of the way back to p1, within
            // 1e-9.
            EXPECT_NEAR(cx + rx * std::cos(middle), move[1].bar + ratio * (move[0].bar - move[1].bar), 1e-9);
            EXPECT_NEAR(cy + ry * std::sin(middle), move[1].price + ratio * (move[0].price - move[1].price), 1e-9);
        }
    }
}

// With no levels, the fan still draws its base line, and the circles draw only the stroke set-up
// and reset.
TEST(FibGeometricTools, EmptyLevelsLeaveTheFixedParts) {
    auto fan = make_tool<FibFan>({{0, 0}, {10, 10}});
    fan->set_level_configs({});
    EXPECT_EQ(rendered(*fan), concat({stroke_setup(1), segments({{0.5, 0.5, 10.5, 10.5}}), dash_reset}));
    auto circles = make_tool<FibCircles>({});
    circles->set_level_configs({});
    EXPECT_EQ(rendered(*circles), concat({stroke_setup(1), dash_reset}));
}

// The spiral's path has exactly 200 points, starting at the centre plus the bar distance and
// turning inward.
TEST(FibSpiral, TracesTwoHundredPointsInwardsFromTheEdge) {
    auto spiral = make_tool<FibSpiral>({{100, 100}, {140, 80}});
    const Calls calls = rendered_with_queries(*spiral);
    EXPECT_EQ(std::count(calls.begin(), calls.end(), "dpr()"), 0);  // curves are not snapped
    Calls drawn;
    // Drops the mapping queries so only drawing calls remain.
    std::copy_if(calls.begin(), calls.end(), std::back_inserter(drawn), [](const std::string& c) {
        return c.rfind("bar_to_x", 0) != 0 && c.rfind("price_to_y", 0) != 0;
    });
    // The count is the stroke set-up, the begin_path, one move_to plus 199 line_to calls, then
    // stroke and the dash reset.
    ASSERT_EQ(drawn.size(), stroke_setup(1).size() + 1 + 200 + 2);
    EXPECT_EQ(drawn[3], "begin_path()");
    EXPECT_EQ(drawn[4], "move_to(140,100)");  // centre + bar distance
    EXPECT_EQ(drawn[drawn.size() - 2], "stroke()");

    // A quarter turn shrinks the radius by the golden ratio.
    const double quarter = std::exp(-0.30634896253003313 * pi / 2);
    EXPECT_NEAR(quarter, 1 / std::numbers::phi, 1e-12);
    const PrimitivePoint last = spiral->spiral_point(199);
    // Three rotations make twelve quarter turns, so the radius of 40 shrinks by quarter to the
    // 12th power. The last point ends back on the centre's price.
    EXPECT_NEAR(last.bar - 100, 40 * std::pow(quarter, 12), 1e-9);  // three whole turns
    EXPECT_NEAR(last.price, 100, 1e-9);

    // Counter-clockwise and flipped vertically traces the clockwise path.
    auto mirrored = make_tool<FibSpiral>({{100, 100}, {140, 80}});
    mirrored->clockwise = false;
    mirrored->flip_vertical = true;
    // Reversing the direction and flipping vertically must give the identical call list.
    EXPECT_EQ(rendered(*mirrored), rendered(*spiral));

    auto still = make_tool<FibSpiral>({{100, 100}, {140, 80}});
    still->rotations = 0;
    const Calls flat = rendered(*still);
    // With no rotation the radius never shrinks, so all 199 line_to calls land on the edge point.
    EXPECT_EQ(std::count(flat.begin(), flat.end(), "line_to(140,100)"), 199);
}

// Circles draw only curves and never read the pixel ratio, while arcs read it once for their
// straight base line.
TEST(FibGeometricTools, CirclesReadNoPixelRatio) {
    const Calls circles = rendered_with_queries(*make_tool<FibCircles>({}));
    EXPECT_EQ(std::count(circles.begin(), circles.end(), "dpr()"), 0);
    const Calls arcs = rendered_with_queries(*make_tool<FibArcs>({}));  // snaps its base line
    EXPECT_EQ(std::count(arcs.begin(), arcs.end(), "dpr()"), 1);
}

// Checks the points each factory derives and the levels it starts with. It also checks how
// set_points, set_level_configs and translate treat them.
TEST(FibGeometricTools, FactoryPointsAndLevels) {
    struct Case {
        std::string_view type_id;
        std::vector<double> levels;  // empty: the tool has none
    };
    const Case cases[] = {
        {"fib_fan", {0.236, 0.382, 0.5, 0.618, 0.786}},
        {"fib_speed_resistance", {0.25, 0.333, 0.382, 0.5, 0.618, 0.667, 0.75}},
        {"fib_arcs", {0.236, 0.382, 0.5, 0.618, 0.786, 1.0}},
        {"fib_circles", {0.236, 0.382, 0.5, 0.618, 0.786, 1.0, 1.272, 1.618, 2.0, 2.618}},
        {"fib_spiral", {}},
        {"fib_wedge", {0.236, 0.382, 0.5, 0.618, 0.786}},
    };
    const auto registry = PrimitiveRegistry::global().read();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.type_id);
        const bool wedge = c.type_id == "fib_wedge";
        // Creates the tool through the global registry with a red colour and returns its points.
        auto points_from = [&](Points given) {
            return registry->create(c.type_id, given, "#FF0000")->points();
        };
        // The wedge carries a third point; every other tool here expects just the two.
        auto expect = [&](Points two, PrimitivePoint third) {
            if (wedge) two.push_back(third);
            return two;
        };
        // With no points, p1 is (0, 0) and p2 lies 20 bars on and 10 higher. The wedge's third
        // point lies 20 bars on and 10 lower than p1, so (5, 50) gives (25, 60) and (25, 40).
        EXPECT_EQ(points_from({}), expect({{0, 0}, {20, 10}}, {20, -10}));
        EXPECT_EQ(points_from({{5, 50}}), expect({{5, 50}, {25, 60}}, {25, 40}));
        EXPECT_EQ(points_from({{5, 50}, {6, 60}}), expect({{5, 50}, {6, 60}}, {25, 40}));
        // Points beyond the tool's count are dropped.
        EXPECT_EQ(points_from({{5, 50}, {6, 60}, {7, 70}, {8, 80}}),
                  expect({{5, 50}, {6, 60}}, {7, 70}));

        auto tool = registry->create(c.type_id, {}, "#FF0000");
        EXPECT_EQ(tool->kind(), PrimitiveKind::Fibonacci);
        EXPECT_EQ(tool->display_name(), builtin_display_name(c.type_id));
        EXPECT_EQ(tool->data().width, 1.0);
        // The spiral has no levels: it reports none and refuses new ones by returning false.
        if (c.levels.empty()) {
            EXPECT_FALSE(tool->level_configs().has_value());
            EXPECT_FALSE(tool->set_level_configs(level_configs_from_ratios({0.5})));
        } else {
            EXPECT_EQ(tool->level_configs(), level_configs_from_ratios(c.levels));
            EXPECT_TRUE(tool->set_level_configs(level_configs_from_ratios({0.5})));
            EXPECT_EQ(tool->level_configs(), level_configs_from_ratios({0.5}));
        }
        // A single point replaces only p1. p2 keeps its default (20, 10) rather than being derived
        // from the new point.
        tool->set_points(Points{{1, 2}});
        EXPECT_EQ(tool->points()[0], (PrimitivePoint{1, 2}));
        EXPECT_EQ(tool->points()[1], (PrimitivePoint{20, 10}));
        tool->translate(1, 1);
        EXPECT_EQ(tool->points()[1], (PrimitivePoint{21, 11}));
    }
}

TEST(FibGeometricTools, TextAnchors) {
    // Box rule over the two mapped points: 10 px in, half a font size (7) more vertically.
    const LabelCase cases[] = {
        {"arcs", [] { return make_tool<FibArcs>({{100, 300}, {0, 100}}); }, TextAlign::Start,
         TextAlign::Start, TextAnchor::make("#2196F3", 10, 117)},
        {"circles", [] { return make_tool<FibCircles>({{100, 300}, {0, 100}}); }, TextAlign::End,
         TextAlign::End, TextAnchor::make("#2196F3", 90, 283)},
        {"spiral", [] { return make_tool<FibSpiral>({{100, 300}, {0, 100}}); }, TextAlign::Center,
         TextAlign::Center, TextAnchor::make("#2196F3", 50, 200)},
        {"fan rotated with p1 → p2, unfolded",
         [] { return make_tool<FibFan>({{100, 0}, {0, 100}}); }, TextAlign::Center, TextAlign::Center,
         TextAnchor::with_rotation("#2196F3", 50, 50, std::atan2(100.0, -100.0))},
        {"speed resistance has no label", [] { return make_tool<FibSpeedResistance>({}); },
         TextAlign::Center, TextAlign::Center, std::nullopt},
        {"wedge has no label", [] { return make_tool<FibWedge>({}); }, TextAlign::Center,
         TextAlign::Center, std::nullopt},
    };
    expect_label_anchors(cases);
}

TEST(FibGeometricTools, Json) {
    const JsonKeysCase cases[] = {
        {"fib_fan", {"data", "bar1", "price1", "bar2", "price2", "levels", "show_labels", "extend"}},
        {"fib_speed_resistance",
         {"data", "bar1", "price1", "bar2", "price2", "levels", "show_labels", "reverse"}},
        {"fib_arcs",
         {"data", "bar1", "price1", "bar2", "price2", "levels", "show_labels", "full_circle"}},
        {"fib_circles",
         {"data", "center_bar", "center_price", "edge_bar", "edge_price", "levels", "show_labels"}},
        {"fib_spiral",
         {"data", "center_bar", "center_price", "edge_bar", "edge_price", "rotations", "clockwise",
          "flip_horizontal", "flip_vertical"}},
        {"fib_wedge",
         {"data", "bar1", "price1", "bar2", "price2", "bar3", "price3", "levels", "show_labels",
          "fill", "fill_opacity"}},
    };
    expect_json_keys(cases);
    // The default spiral's JSON ends with its own fields in this order: centre (0, 0), edge (20,
    // 10), three rotations, clockwise, and no flips.
    EXPECT_TRUE(create_tool("fib_spiral", {})
                    ->to_json()
                    .ends_with(R"("center_bar":0.0,"center_price":0.0,"edge_bar":20.0,)"
                               R"("edge_price":10.0,"rotations":3.0,"clockwise":true,)"
                               R"("flip_horizontal":false,"flip_vertical":false})"));
}

// Each tool here is checked against the shared tool contract, and only the spiral is called
// without the second argument.
TEST(FibGeometricTools, HonourTheToolContract) {
    for (std::string_view type_id :
         {"fib_fan", "fib_speed_resistance", "fib_arcs", "fib_circles", "fib_wedge"}) {
        testing::expect_tool_contract(type_id, true);
    }
    testing::expect_tool_contract("fib_spiral");
}

}  // namespace
}  // namespace mirovak
