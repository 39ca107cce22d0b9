/*
 * Exercises ten shape tools built through the registry helpers. Each honours the shared tool
 * contract, fills missing points with defaults at creation, replaces its points, moves as a whole,
 * and draws as an exact sequence of calls on a RecordingContext. Further tests check that the line
 * dash touches only the stroke, how a stroke colour becomes a translucent fill, where labels are
 * anchored, and the key order and text of the JSON each tool writes.
 */
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <cmath>
#include <functional>
#include <limits>
#include <numbers>
#include <string>
#include <type_traits>
#include <vector>

#include "mirovak/primitives/registry.hpp"
#include "mirovak/primitives/shapes/arc.hpp"
#include "mirovak/primitives/shapes/circle.hpp"
#include "mirovak/primitives/shapes/curve.hpp"
#include "mirovak/primitives/shapes/double_curve.hpp"
#include "mirovak/primitives/shapes/ellipse.hpp"
#include "mirovak/primitives/shapes/path.hpp"
#include "mirovak/primitives/shapes/polyline.hpp"
#include "mirovak/primitives/shapes/rectangle.hpp"
#include "mirovak/primitives/shapes/rotated_rectangle.hpp"
#include "mirovak/primitives/shapes/shape_drawing.hpp"
#include "mirovak/primitives/shapes/triangle.hpp"
#include "mirovak/render/path.hpp"
#include "support/recording_context.hpp"
#include "support/tool_contract.hpp"
#include "support/tool_test_helpers.hpp"

namespace mirovak {
namespace {

using namespace testing;

// The path tool and the renderer's path share a namespace: both headers
// together must compile and name two types.
static_assert(!std::is_same_v<PathTool, Path>);

// The ten shape type ids walked by the contract test.
constexpr std::string_view shape_types[] = {"rectangle", "circle", "ellipse", "triangle",
                                            "arc", "polyline", "path", "rotated_rectangle",
                                            "curve", "double_curve"};


TEST(ShapeTools, HonourTheToolContract) {
    for (std::string_view type_id : shape_types) testing::expect_tool_contract(type_id);
}

// Triangle gaps are filled relative to the first point at +10 bars/+10 price and +5 bars/−10
// price. Arc radius is at least one bar, and its points are reported at the centre's price; a
// third point straight below the centre gives an end angle of 270 degrees, hence 4 + 6·cos(1.5π).
// A curve takes its given points as start, end, control and reports them as start, control, end.
TEST(ShapeTools, FactoryPointsAndDefaults) {
    struct Case {
        std::string_view type_id;
        Points given;
        Points expected;
    };
    // A rectangle from one point gets a second corner at +10 bars and +5 price, and any points
    // past two are dropped. A circle from one point gets radii 10 and 2; close points raise both
    // radii to 1, giving (6,101). A lower second point (25,80) is reported above the centre at
    // 120. An ellipse made from near points keeps a zero price radius at creation.
    const Case cases[] = {
        {"rectangle", {}, {{0, 0}, {10, 0}}},
        {"rectangle", {{5, 100}}, {{5, 100}, {15, 105}}},
        {"rectangle", {{5, 100}, {7, 90}, {9, 9}}, {{5, 100}, {7, 90}}},
        {"circle", {}, {{0, 0}, {10, 0}}},
        {"circle", {{5, 100}}, {{5, 100}, {15, 102}}},
        {"circle", {{5, 100}, {5.5, 100}}, {{5, 100}, {6, 101}}},
        {"circle", {{5, 100}, {25, 80}}, {{5, 100}, {25, 120}}},
        {"ellipse", {}, {{0, 100}, {10, 105}}},
        {"ellipse", {{5, 100}}, {{5, 100}, {15, 105}}},
        {"ellipse", {{5, 100}, {5.5, 100}}, {{5, 100}, {5.5, 100}}},
        {"triangle", {}, {{0, 100}, {10, 105}, {5, 95}}},
        {"triangle", {{10, 200}}, {{10, 200}, {20, 210}, {15, 190}}},
        {"triangle", {{10, 200}, {12, 3}}, {{10, 200}, {12, 3}, {15, 190}}},
        {"arc", {}, {{0, 100}, {10, 100}, {-10, 100}}},
        {"arc", {{4, 50}, {4.5, 60}}, {{4, 50}, {5, 50}, {3, 50}}},
        {"arc", {{4, 50}, {10, 60}, {4, 40}}, {{4, 50}, {10, 50}, {4 + 6 * std::cos(1.5 * std::numbers::pi), 50}}},
        {"path", {}, {}},
        {"polyline", {{1, 2}, {3, 4}, {5, 6}}, {{1, 2}, {3, 4}, {5, 6}}},
        {"curve", {}, {{0, 100}, {10, 100}, {20, 100}}},
        {"curve", {{0, 100}}, {{0, 100}, {10, 100}, {20, 100}}},
        {"curve", {{0, 100}, {10, 80}}, {{0, 100}, {5, 96}, {10, 80}}},
        {"curve", {{0, 100}, {10, 80}, {3, 3}}, {{0, 100}, {3, 3}, {10, 80}}},
        {"double_curve", {}, {{0, 100}, {30, 100}, {0.33 * 30, 100}, {0.67 * 30, 100}}},
        {"double_curve", {{0, 100}, {30, 130}, {1, 2}}, {{0, 100}, {30, 130}, {1, 2}, {0.67 * 30, 121}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.type_id) + " from " + std::to_string(c.given.size()));
        const auto tool = create_tool(c.type_id, c.given);
        const Points actual = tool->points();
        ASSERT_EQ(actual.size(), c.expected.size());
        for (std::size_t i = 0; i < actual.size(); ++i) {
            EXPECT_DOUBLE_EQ(actual[i].bar, c.expected[i].bar) << i;
            EXPECT_DOUBLE_EQ(actual[i].price, c.expected[i].price) << i;
        }
        // Every factory leaves width 2 and no text, whatever points it was given.
        EXPECT_EQ(tool->data().width, 2.0);
        EXPECT_FALSE(tool->data().text.has_value());
    }
}

// The second point lies directly above the first, which gives a rotation of 90 degrees. Creation
// stores half the spans, 5 and 2.5, while set_points on the same points stores 10 and 5.
TEST(ShapeTools, RotatedRectangleHalvesDistancesAtCreationButNotInSetPoints) {
    const Points points{{10, 100}, {10, 110}, {13, 104}};
    auto tool = create_tool("rotated_rectangle", points);
    auto& shape = as<RotatedRectangle>(tool);
    EXPECT_DOUBLE_EQ(shape.rotation, 90.0);
    EXPECT_DOUBLE_EQ(shape.half_width, 5.0);
    EXPECT_DOUBLE_EQ(shape.half_height, 2.5);
    shape.set_points(points);
    EXPECT_DOUBLE_EQ(shape.half_width, 10.0);
    EXPECT_DOUBLE_EQ(shape.half_height, 5.0);

    auto defaults = create_tool("rotated_rectangle", {});
    EXPECT_EQ(as<RotatedRectangle>(defaults).points(), (Points{{0, 100}, {10, 97}, {10, 103}}));
    auto one = create_tool("rotated_rectangle", {{4, 200}, {9, 9}});
    EXPECT_DOUBLE_EQ(as<RotatedRectangle>(one).half_height, 6.0);
    EXPECT_DOUBLE_EQ(as<RotatedRectangle>(one).half_width, 10.0);
    EXPECT_TRUE(as<RotatedRectangle>(one).fill);
    EXPECT_DOUBLE_EQ(as<RotatedRectangle>(one).fill_opacity, 0.2);
}

TEST(ShapeTools, SetPointsAndTranslate) {
    struct Case {
        const char* name;
        std::string_view type_id;
        Points created;
        Points set;
        Points expected;
    };
    // A circle given one point moves its centre and keeps radii 10 and 5, so (3,4) yields (13,9);
    // equal points raise both radii to 1. An ellipse raises its bar radius to 1 but its price
    // radius only to 0.01. The arc keeps the 270 degree end angle set at creation, while its
    // radius becomes |4 − 1| = 3.
    const Case cases[] = {
        {"rectangle needs both corners", "rectangle", {{0, 0}, {1, 1}}, {{5, 5}}, {{0, 0}, {1, 1}}},
        {"rectangle takes two", "rectangle", {{0, 0}, {1, 1}}, {{5, 5}, {6, 7}, {8, 8}}, {{5, 5}, {6, 7}}},
        {"circle with one point moves the centre", "circle", {{0, 0}, {10, 5}}, {{3, 4}}, {{3, 4}, {13, 9}}},
        {"circle radii at least 1", "circle", {{0, 0}, {10, 5}}, {{3, 4}, {3, 4}}, {{3, 4}, {4, 5}}},
        {"ellipse price radius at least 0.01", "ellipse", {{0, 0}, {10, 5}}, {{3, 4}, {3, 4}}, {{3, 4}, {4, 4.01}}},
        {"triangle prefix", "triangle", {{0, 0}, {1, 1}, {2, 2}}, {{7, 7}, {8, 8}}, {{7, 7}, {8, 8}, {2, 2}}},
        {"arc radius resets the start angle", "arc", {{0, 0}, {2, 0}, {0, -5}}, {{1, 1}, {4, 9}},
         {{1, 1}, {4, 1}, {1 + 3 * std::cos(1.5 * std::numbers::pi), 1}}},
        {"path replaced whole", "path", {{0, 0}, {1, 1}, {2, 2}}, {{7, 7}}, {{7, 7}}},
        {"path keeps its list on an empty one", "path", {{0, 0}, {1, 1}}, {}, {{0, 0}, {1, 1}}},
        {"curve end resets the control", "curve", {{0, 0}, {1, 1}, {2, 2}}, {{0, 100}, {10, 80}},
         {{0, 100}, {5, 96}, {10, 80}}},
        {"double curve end resets both controls", "double_curve", {{0, 0}, {1, 1}, {2, 2}, {3, 3}},
         {{0, 100}, {30, 140}}, {{0, 100}, {30, 140}, {0.33 * 30, 120}, {0.67 * 30, 120}}},
        {"double curve second control", "double_curve", {{0, 0}, {1, 1}, {2, 2}, {3, 3}},
         {{0, 100}, {30, 140}, {4, 4}, {5, 5}}, {{0, 100}, {30, 140}, {4, 4}, {5, 5}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto tool = create_tool(c.type_id, c.created);
        tool->set_points(c.set);
        const Points actual = tool->points();
        ASSERT_EQ(actual.size(), c.expected.size());
        for (std::size_t i = 0; i < actual.size(); ++i) {
            EXPECT_DOUBLE_EQ(actual[i].bar, c.expected[i].bar) << i;
            EXPECT_DOUBLE_EQ(actual[i].price, c.expected[i].price) << i;
        }
        // Every shape moves as a whole.
        tool->translate(2, -3);
        // translate takes the bar offset first and the price offset second: (2, −3) adds 2 bars
        // and takes 3 off every price.
        const Points moved = tool->points();
        for (std::size_t i = 0; i < moved.size(); ++i) {
            EXPECT_DOUBLE_EQ(moved[i].bar, actual[i].bar + 2) << i;
            EXPECT_DOUBLE_EQ(moved[i].price, actual[i].price - 3) << i;
        }
    }
}

// Each case builds a fresh tool through a factory, so field tweaks inside the lambda apply before
// rendering, and lists the exact calls expected.
struct RenderCase {
    const char* name;
    std::function<std::unique_ptr<Primitive>()> tool;
    Calls expected;
};

TEST(ShapeTools, RenderAsExactCallSequences) {
    const double turn = 2 * std::numbers::pi;
    // Bars and prices map to pixels one to one here. Corners (30,5) and (10,20) therefore give
    // fill_rect(10,5,20,15): the smaller corner plus width 20 and height 15. Fills use raw
    // coordinates, while rectangle, triangle and polyline strokes are shifted by half a pixel.
    // "#2196F333" is the stroke colour with alpha 0x33, which is 0.2 × 255 = 51.
    const RenderCase cases[] = {
        {"rectangle from corners in any order",
         [] { return create_tool("rectangle", {{30, 5}, {10, 20}}); },
         concat({{"set_fill_color(\"#2196F333\")", "fill_rect(10,5,20,15)"}, stroke_setup(2),
               {"stroke_rect(10.5,5.5,20,15)", "set_line_dash([])"}})},
        {"rectangle without fill",
         [] {
             // Turning fill off drops the whole fill sequence, colour call included.
             auto tool = create_tool("rectangle", {{10, 5}, {30, 20}});
             as<Rectangle>(tool).fill = false;
             return tool;
         },
         concat({stroke_setup(2), {"stroke_rect(10.5,5.5,20,15)", "set_line_dash([])"}})},
        {"rotated rectangle fills unsnapped then strokes snapped",
         [] {
             // Centre (100,100) with half sizes 10 and 5 and no rotation spans 90–110 by 95–105.
             // The fill uses these corners as they are; the stroke uses them half a pixel off.
             return std::make_unique<RotatedRectangle>(
                 RotatedRectangle::make("#2196F3", 100, 100, 10, 5, 0));
         },
         concat({{"set_fill_color(\"#2196F333\")", "begin_path()", "move_to(90,95)", "line_to(110,95)",
                "line_to(110,105)", "line_to(90,105)", "close_path()", "fill()"},
               stroke_setup(2),
               {"begin_path()", "move_to(90.5,95.5)", "line_to(110.5,95.5)", "line_to(110.5,105.5)",
                "line_to(90.5,105.5)", "close_path()", "stroke()", "set_line_dash([])"}})},
        {"circle is one ellipse filled and one stroked",
         [] { return create_tool("circle", {{100, 50}, {120, 40}}); },
         concat({{"set_fill_color(\"#2196F333\")", "begin_path()",
                call_text("ellipse", {100, 50, 20, 10, 0, 0, turn}), "fill()"},
               stroke_setup(2),
               {"begin_path()", call_text("ellipse", {100, 50, 20, 10, 0, 0, turn}), "stroke()",
                "set_line_dash([])"}})},
        {"ellipse without fill",
         [] {
             // Radii are the unsigned distances to the second point: |90 − 100| = 10 bars and |53
             // − 50| = 3 in price.
             auto tool = create_tool("ellipse", {{100, 50}, {90, 53}});
             as<Ellipse>(tool).fill = false;
             return tool;
         },
         concat({stroke_setup(2),
               {"begin_path()", call_text("ellipse", {100, 50, 10, 3, 0, 0, turn}), "stroke()",
                "set_line_dash([])"}})},
        {"triangle", [] { return create_tool("triangle", {}); },
         concat({{"set_fill_color(\"#2196F333\")", "begin_path()", "move_to(0,100)", "line_to(10,105)",
                "line_to(5,95)", "close_path()", "fill()"},
               stroke_setup(2),
               {"begin_path()", "move_to(0.5,100.5)", "line_to(10.5,105.5)", "line_to(5.5,95.5)",
                "close_path()", "stroke()", "set_line_dash([])"}})},
        {"arc is stroked between its angles",
         [] {
             // Radius 20 comes from the bar distance alone, so the second point's price of 0 has
             // no effect. The angles reach the context in radians, with 90° becoming π/2. Arcs
             // issue no fill.
             auto tool = create_tool("arc", {{100, 100}, {120, 0}});
             as<Arc>(tool).end_angle = 90;
             return tool;
         },
         concat({stroke_setup(2),
               {"begin_path()", call_text("arc", {100, 100, 20, 0, 90 * (std::numbers::pi / 180)}),
                "stroke()", "set_line_dash([])"}})},
        {"path smooth through three points",
         [] {
             // Smoothing draws a line to the midpoint of the first two points, (5,10). It then
             // draws a quadratic curve, using the middle point as control, to the next midpoint
             // (15,10), and finally a line to the last point.
             auto tool = create_tool("path", {{0, 0}, {10, 20}, {20, 0}});
             as<PathTool>(tool).smooth = true;
             as<PathTool>(tool).closed = true;
             return tool;
         },
         concat({stroke_setup(2),
               {"begin_path()", "move_to(0,0)", "line_to(5,10)", "quadratic_curve_to(10,20,15,10)",
                "line_to(20,0)", "close_path()", "stroke()", "set_line_dash([])"}})},
        {"path smooth with two points is a snapped segment",
         [] {
             // With only two points, smoothing falls back to one straight segment, shifted half a
             // pixel like other strokes.
             auto tool = create_tool("path", {{0, 0}, {10, 20}});
             as<PathTool>(tool).smooth = true;
             return tool;
         },
         concat({stroke_setup(2),
               {"begin_path()", "move_to(0.5,0.5)", "line_to(10.5,20.5)", "stroke()", "set_line_dash([])"}})},
        {"path with one point draws nothing", [] { return create_tool("path", {{0, 0}}); }, {}},
        {"polyline closed and filled",
         [] {
             // Opacity 1.5 is clamped, giving alpha ff.
             auto tool = create_tool("polyline", {{0, 0}, {10, 20}, {20, 0}});
             as<Polyline>(tool).closed = true;
             as<Polyline>(tool).fill = true;
             as<Polyline>(tool).fill_opacity = 1.5;
             return tool;
         },
         concat({{"set_fill_color(\"#2196F3ff\")", "begin_path()", "move_to(0,0)", "line_to(10,20)",
                "line_to(20,0)", "close_path()", "fill()"},
               stroke_setup(2),
               {"begin_path()", "move_to(0.5,0.5)", "line_to(10.5,20.5)", "line_to(20.5,0.5)",
                "close_path()", "stroke()", "set_line_dash([])"}})},
        {"polyline of two points is closed but never filled",
         [] {
             // Two points still close the path but are not filled, even with fill set.
             auto tool = create_tool("polyline", {{0, 0}, {10, 20}});
             as<Polyline>(tool).closed = true;
             as<Polyline>(tool).fill = true;
             return tool;
         },
         concat({stroke_setup(2),
               {"begin_path()", "move_to(0.5,0.5)", "line_to(10.5,20.5)", "close_path()", "stroke()",
                "set_line_dash([])"}})},
        {"curve", [] { return create_tool("curve", {}); },
         concat({stroke_setup(2), {"begin_path()", "move_to(0,100)", "quadratic_curve_to(10,100,20,100)",
                              "stroke()", "set_line_dash([])"}})},
        {"double curve", [] { return create_tool("double_curve", {{0, 100}, {30, 130}, {5, 6}, {7, 8}}); },
         concat({stroke_setup(2), {"begin_path()", "move_to(0,100)", "bezier_curve_to(5,6,7,8,30,130)",
                              "stroke()", "set_line_dash([])"}})},
    };
    // Each case renders on a new context, so the list holds only that tool's calls. The one-point
    // path expects an empty list, without even the stroke setup.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        RecordingContext context;
        c.tool()->render(context, false);
        EXPECT_EQ(context.calls, c.expected);
    }
}

TEST(ShapeTools, DashOfTheLineStyleAppliesToTheStrokeOnly) {
    auto tool = create_tool("triangle", {});
    tool->data_mut().style = PrimitiveLineStyle::dotted;
    RecordingContext context;
    tool->render(context, false);
    EXPECT_EQ(context.calls[0], "set_fill_color(\"#2196F333\")");
    // The triangle fill takes indices 0 to 6, so index 9 lies in the stroke setup after the fill.
    // The dotted dash is therefore set only once the fill is done, and it is cleared at the end.
    EXPECT_EQ(context.calls[9], "set_line_dash([2,2])");
    EXPECT_EQ(context.calls.back(), "set_line_dash([])");
}

TEST(ShapeTools, TranslucentFillColour) {
    struct Case {
        std::string_view stroke;
        double opacity;
        std::string_view expected;
    };
    // Opacity is scaled by 255, clamped to 0–255 with NaN treated as 0, and written as two hex
    // digits: 0.2 gives 51, written 33, and 0.5 gives 127.5, written 7f. An alpha already in the
    // colour is replaced. #abc is widened to #aabbcc, named and rgba colours become RGB hex with
    // rgba's own alpha dropped, and text that is no colour comes back unchanged.
    const Case cases[] = {
        {"#2196F3", 0.2, "#2196F333"},
        {"#2196F3", 1.5, "#2196F3ff"},
        {"#2196F3", -1, "#2196F300"},
        {"#2196F3", std::numeric_limits<double>::quiet_NaN(), "#2196F300"},
        {"#2196F3", 0.5, "#2196F37f"},
        {"#2196F380", 0.2, "#2196F333"},
        {"#abc", 0.2, "#aabbcc33"},
        {"red", 0.2, "#ff000033"},
        {"rgba(1,2,3,0.5)", 1, "#010203ff"},
        {"no colour", 0.2, "no colour"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(translucent_fill_color(c.stroke, c.opacity), c.expected) << c.stroke;
    }
}

// Box alignments move the anchor 10 px in from an edge horizontally, and 10 plus half the font (17
// px) vertically. The circle (100,100)–(120,110) has radii 20 and 10, so its box is x 80–120 and y
// 490–510, and Start/Start gives (90, 507). The rectangle keeps x at its centre 20 whatever the
// horizontal alignment, while y moves between 480 + 17 and 500 − 17.
TEST(ShapeTools, TextAnchors) {
    struct Case {
        const char* name;
        std::string_view type_id;
        Points points;
        TextAlign h_align, v_align;
        double x, y;
    };
    // Prices map upwards: y = 600 - price. Font size 14: half is 7.
    const Case cases[] = {
        {"rectangle start", "rectangle", {{30, 100}, {10, 120}}, TextAlign::Start, TextAlign::Start, 20, 497},
        {"rectangle centre", "rectangle", {{30, 100}, {10, 120}}, TextAlign::Center, TextAlign::Center, 20, 490},
        {"rectangle end", "rectangle", {{30, 100}, {10, 120}}, TextAlign::End, TextAlign::End, 20, 483},
        {"circle over its pixel box", "circle", {{100, 100}, {120, 110}}, TextAlign::Start, TextAlign::Start, 90, 507},
        {"ellipse over its pixel box", "ellipse", {{100, 100}, {120, 110}}, TextAlign::End, TextAlign::Center, 110, 500},
        {"triangle centre is the mean", "triangle", {{0, 100}, {10, 105}, {5, 80}}, TextAlign::Center,
         TextAlign::Center, 5, 600 - 95},
        {"triangle start", "triangle", {{0, 100}, {10, 105}, {5, 80}}, TextAlign::Start, TextAlign::Start, 10, 512},
        {"triangle end", "triangle", {{0, 100}, {10, 105}, {5, 80}}, TextAlign::End, TextAlign::End, 0, 503},
        {"arc at its centre whatever the alignment", "arc", {{40, 100}}, TextAlign::Start, TextAlign::End, 40, 500},
        {"path over all points", "path", {{0, 100}, {50, 150}, {100, 120}}, TextAlign::Center,
         TextAlign::Center, 50, 475},
        {"polyline over all points", "polyline", {{0, 100}, {50, 150}, {100, 120}}, TextAlign::End,
         TextAlign::Start, 90, 467},
        {"rotated rectangle over its corners", "rotated_rectangle", {{100, 100}}, TextAlign::Start,
         TextAlign::Start, 100, 514},
        {"curve midpoint lies on the curve", "curve", {{0, 100}, {20, 100}, {10, 140}}, TextAlign::Start,
         TextAlign::Start, 10, 480},
        {"double curve midpoint lies on the curve", "double_curve", {{0, 100}, {30, 100}, {10, 180}, {20, 180}},
         TextAlign::End, TextAlign::End, 15, 440},
    };
    // For the triangle, Center is the mean point, but Start and End use the box over its points, x
    // 0–10 and y 495–520, giving (10, 512) and (0, 503). Path and polyline use the box over all
    // their points, x 0–100 and y 450–500.
    RecordingContext context;
    context.y_of_price = [](double price) { return 600 - price; };
    // The curve's label sits on the curve's half-way point. With start (0,100), end (20,100) and
    // control (10,140), the blend 0.25·start + 0.5·control + 0.25·end gives bar 10 and price 120,
    // so y is 480. The double curve uses weights 0.125, 0.375, 0.375, 0.125 and reaches bar 15 and
    // price 160, so y is 440. Neither label moves with the alignment.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto tool = create_tool(c.type_id, c.points);
        // Checked before set_label gives the tool its text.
        expect_no_anchor_without_text(*tool, context);
        set_label(*tool, "label", c.h_align, c.v_align);
        const auto anchor = tool->text_anchor(context);
        ASSERT_TRUE(anchor.has_value());
        // The anchor carries the tool's stroke colour.
        EXPECT_EQ(*anchor, TextAnchor::make("#2196F3", c.x, c.y));
    }
    // An empty path has nothing to place a label by.
    auto empty = create_tool("path", {});
    empty->data_mut().text = PrimitiveText::make("label");
    EXPECT_FALSE(empty->text_anchor(context).has_value());
}

TEST(ShapeTools, JsonListsDataThenOwnFields) {
    struct Case {
        std::string_view type_id;
        std::vector<std::string> keys;
    };
    // Every tool writes "data" first and then its own fields in a fixed order. The lists are
    // compared whole, so any added, dropped or reordered key fails.
    const Case cases[] = {
        {"rectangle", {"data", "bar1", "price1", "bar2", "price2", "fill", "fill_opacity", "border_radius"}},
        {"rotated_rectangle", {"data", "center_bar", "center_price", "half_width", "half_height",
                               "rotation", "fill", "fill_opacity"}},
        {"circle", {"data", "center_bar", "center_price", "radius_bars", "radius_price", "fill", "fill_opacity"}},
        {"ellipse", {"data", "center_bar", "center_price", "radius_bar", "radius_price", "fill", "fill_opacity"}},
        {"triangle", {"data", "bar1", "price1", "bar2", "price2", "bar3", "price3", "fill", "fill_opacity"}},
        {"arc", {"data", "center_bar", "center_price", "radius_bars", "start_angle", "end_angle"}},
        {"path", {"data", "points_data", "smooth", "closed"}},
        {"polyline", {"data", "points_data", "closed", "fill", "fill_opacity"}},
        {"curve", {"data", "start_bar", "start_price", "control_bar", "control_price", "end_bar", "end_price"}},
        {"double_curve", {"data", "start_bar", "start_price", "control1_bar", "control1_price",
                          "control2_bar", "control2_price", "end_bar", "end_price"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.type_id);
        EXPECT_EQ(json_keys(*create_tool(c.type_id, {})), c.keys);
    }
}

TEST(ShapeTools, JsonText) {
    auto polyline = create_tool("polyline", {{1, 2}, {3.5, std::numeric_limits<double>::quiet_NaN()}});
    // The shared data block comes first and ends with "},". Numbers are written with a decimal
    // point and unset values as null.
    const std::string data_prefix =
        R"({"data":{"id":0,"type_id":"polyline","display_name":"Polyline",)"
        R"("color":{"stroke":"#2196F3","fill":null},"width":2.0,"style":"solid","text":null,)"
        R"("locked":false,"visible":true,"z_order":0,"timeframe_visibility":null,)"
        R"("sync_mode":"None","pane_id":null,"window_id":null},)";
    // The NaN price is written as null rather than as a number.
    EXPECT_EQ(polyline->to_json(), data_prefix + R"("points_data":[[1.0,2.0],[3.5,null]],)"
                                                 R"("closed":false,"fill":false,"fill_opacity":0.2})");
    auto arc = create_tool("arc", {{4, 50}});
    // find locates the end of the data block, and adding 2 skips "}," so the compared text starts
    // at the first own key. A single point gives the arc radius 10 and angles 0 to 180.
    EXPECT_EQ(arc->to_json().substr(arc->to_json().find("},\"center_bar\"") + 2),
              R"("center_bar":4.0,"center_price":50.0,"radius_bars":10.0,"start_angle":0.0,"end_angle":180.0})");
}

}  // namespace
}  // namespace mirovak
