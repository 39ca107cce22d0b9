/*
 * Tests the six chart-pattern tools built by type id: how the factory and set_points fill a fixed
 * number of points, the exact draw calls a recording context captures, which flags change the
 * drawing, the triangle's point rules, text anchors and JSON key order. Most cases feed the shared
 * seven-point zig-zag. The expected calls are rebuilt by zigzag and guide, which add the 0.5 pixel
 * snap to every bar and price. Each test creates its own tools.
 */
#include <gtest/gtest.h>

#include "mirovak/primitives/patterns/abcd_pattern.hpp"
#include "mirovak/primitives/patterns/cypher_pattern.hpp"
#include "mirovak/primitives/patterns/head_shoulders.hpp"
#include "mirovak/primitives/patterns/three_drives.hpp"
#include "mirovak/primitives/patterns/triangle_pattern.hpp"
#include "mirovak/primitives/patterns/xabcd_pattern.hpp"
#include "support/tool_contract.hpp"
#include "support/tool_test_helpers.hpp"

namespace mirovak {
namespace {

using namespace testing;

constexpr std::string_view pattern_types[] = {"xabcd_pattern", "cypher_pattern", "head_shoulders",
                                              "abcd_pattern",  "triangle_pattern", "three_drives"};

// Prices alternate down and up; shorter patterns use a prefix.
const Points seven{{0, 100}, {10, 50}, {20, 80}, {30, 20}, {40, 90}, {50, 40}, {60, 70}};


// The zig-zag through the first `count` of `seven`, snapped at dpr 1.
Calls zigzag(std::size_t count) {
    // For example, seven[0] (0, 100) becomes move_to(0.5,100.5).
    Calls calls = stroke_setup(2);
    calls.push_back("begin_path()");
    for (std::size_t i = 0; i < count; ++i) {
        calls.push_back(call_text(i == 0 ? "move_to" : "line_to", {seven[i].bar + 0.5, seven[i].price + 0.5}));
    }
    calls.push_back("stroke()");
    return calls;
}

// Used for the dashed guide lines; the caller's expectation sets and resets the dash around them.
Calls guide(std::size_t from, std::size_t to) {
    return {"begin_path()", call_text("move_to", {seven[from].bar + 0.5, seven[from].price + 0.5}),
            call_text("line_to", {seven[to].bar + 0.5, seven[to].price + 0.5}), "stroke()"};
}

TEST(PatternTools, HonourTheToolContract) {
    for (std::string_view type_id : pattern_types) expect_tool_contract(type_id);
}

// Points(c.count) holds count value-initialised points. Two inputs fill only the first two slots,
// and the extra (99, 99) or any point past count is dropped.
TEST(PatternTools, FactoryFillsTheFixedPointsInOrder) {
    struct Case {
        std::string_view type_id;
        std::size_t count;
    };
    const Case cases[] = {{"abcd_pattern", 4}, {"xabcd_pattern", 5}, {"cypher_pattern", 5},
                          {"three_drives", 7}, {"head_shoulders", 7}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.type_id);
        EXPECT_EQ(create_tool(c.type_id, {})->points(), Points(c.count));
        const Points two{{1, 2}, {3, 4}};
        Points expected(c.count);
        expected[0] = two[0];
        expected[1] = two[1];
        EXPECT_EQ(create_tool(c.type_id, two)->points(), expected);
        Points many = seven;
        many.push_back({99, 99});
        EXPECT_EQ(create_tool(c.type_id, many)->points(), Points(seven.begin(), seven.begin() + c.count));
        EXPECT_EQ(create_tool(c.type_id, {})->data().width, 2.0);
    }
}

// set_points overwrites only as many leading points as given. Nine points into a seven-point tool
// keep the first seven, and translate moves (60, 70) to (61, 72).
TEST(PatternTools, SetPointsCopiesAPrefix) {
    auto abcd = create_tool("abcd_pattern", seven);
    abcd->set_points(Points{{1, 1}, {2, 2}});
    EXPECT_EQ(abcd->points(), (Points{{1, 1}, {2, 2}, seven[2], seven[3]}));
    auto drives = create_tool("three_drives", {});
    Points nine = seven;
    nine.push_back({1, 1});
    nine.push_back({2, 2});
    drives->set_points(nine);
    EXPECT_EQ(drives->points(), seven);
    drives->translate(1, 2);
    EXPECT_EQ(drives->points()[6], (PrimitivePoint{61, 72}));
}

// ABCD and XABCD labels sit at bar - 5, with y at -15 for points 0, 2, 4 and +15 for points 1, 3,
// so (10, 50) becomes (5, 65). Three Drives uses bar - 4, with +15 at even points and -12 at odd
// ones. Guides join points 0→2 for ABCD, 0→2 and 1→3 for XABCD, and 1→3 and 3→5 for Three Drives.
TEST(PatternTools, RenderAsExactCallSequences) {
    struct Case {
        std::string_view type_id;
        Calls expected;
    };
    // The head-and-shoulders neckline joins (20, 80) and (40, 90) and continues at slope 0.5 to
    // bar 50, giving 95. LS, H and RS sit 8 bars left of points 1, 3 and 5.
    const Case cases[] = {
        {"abcd_pattern",
         concat({zigzag(4), {"set_line_dash([4,4])"}, guide(0, 2),
               {"set_line_dash([])", "set_fill_color(\"#2196F3\")", "set_font(\"bold 12px sans-serif\")",
                "fill_text(\"A\",-5,85)", "fill_text(\"B\",5,65)", "fill_text(\"C\",15,65)",
                "fill_text(\"D\",25,35)"}})},
        {"xabcd_pattern",
         concat({zigzag(5), {"set_line_dash([4,4])"}, guide(0, 2), guide(1, 3),
               {"set_line_dash([])", "set_fill_color(\"#2196F3\")", "set_font(\"bold 12px sans-serif\")",
                "fill_text(\"X\",-5,85)", "fill_text(\"A\",5,65)", "fill_text(\"B\",15,65)",
                "fill_text(\"C\",25,35)", "fill_text(\"D\",35,75)"}})},
        {"three_drives",
         concat({zigzag(7), {"set_line_dash([4,4])"}, guide(1, 3), guide(3, 5),
               {"set_line_dash([])", "set_fill_color(\"#2196F3\")", "set_font(\"bold 11px sans-serif\")",
                "fill_text(\"1\",-4,115)", "fill_text(\"2\",6,38)", "fill_text(\"3\",16,95)",
                "fill_text(\"4\",26,8)", "fill_text(\"5\",36,105)", "fill_text(\"6\",46,28)",
                "fill_text(\"7\",56,85)"}})},
        {"head_shoulders",
         concat({zigzag(7),
               {"set_line_dash([6,3])", "begin_path()", "move_to(20.5,80.5)", "line_to(40.5,90.5)",
                "line_to(50.5,95.5)", "stroke()", "set_line_dash([])", "set_fill_color(\"#2196F3\")",
                "set_font(\"bold 11px sans-serif\")", "fill_text(\"LS\",2,62)", "fill_text(\"H\",22,5)",
                "fill_text(\"RS\",42,52)"}})},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.type_id);
        auto tool = create_tool(c.type_id, seven);
        EXPECT_EQ(rendered(*tool), c.expected);
    }
    // The Cypher pattern is drawn by the XABCD routine.
    EXPECT_EQ(rendered(*create_tool("cypher_pattern", seven)), cases[1].expected);
}

// show_ratios is kept for hosts only; show_labels drops every text.
template <typename Tool>
void expect_label_flags(std::string_view type_id) {
    // The last call being the dash reset shows that the label colour and font set-up vanish along
    // with the texts.
    SCOPED_TRACE(type_id);
    auto tool = create_tool(type_id, seven);
    const Calls with_labels = rendered(*tool);
    as<Tool>(tool).show_ratios = false;
    EXPECT_EQ(rendered(*tool), with_labels);
    as<Tool>(tool).show_labels = false;
    const Calls without = rendered(*tool);
    EXPECT_TRUE(calls_starting(without, "fill_text(").empty());
    EXPECT_EQ(without.back(), "set_line_dash([])");
}

TEST(PatternTools, FlagsThatChangeTheDrawingAndFlagsThatDoNot) {
    expect_label_flags<AbcdPattern>("abcd_pattern");
    expect_label_flags<XabcdPattern>("xabcd_pattern");
    expect_label_flags<CypherPattern>("cypher_pattern");
    expect_label_flags<ThreeDrives>("three_drives");

    // inverted draws the same calls for these points.
    auto shoulders = create_tool("head_shoulders", seven);
    const Calls normal = rendered(*shoulders);
    as<HeadShoulders>(shoulders).inverted = true;
    EXPECT_EQ(rendered(*shoulders), normal);
    as<HeadShoulders>(shoulders).show_neckline = false;
    // Without the neckline the dash is never reset; the labels are still drawn.
    EXPECT_EQ(rendered(*shoulders),
              concat({zigzag(7), {"set_fill_color(\"#2196F3\")", "set_font(\"bold 11px sans-serif\")",
                                "fill_text(\"LS\",2,62)", "fill_text(\"H\",22,5)", "fill_text(\"RS\",42,52)"}}));
}

TEST(PatternTools, TrianglePatternRender) {
    // The second and fourth inputs keep only their prices, taking bars 10 and 60. The label lands
    // at (25, 75): 75 is the mean of the four prices and 25 is the midpoint bar 35 less 10.
    auto triangle = create_tool("triangle_pattern", {{10, 100}, {0, 50}, {60, 80}, {0, 70}});
    const Calls lines =
        concat({stroke_setup(2),
              {"begin_path()", "move_to(10.5,100.5)", "line_to(60.5,80.5)", "stroke()", "begin_path()",
               "move_to(10.5,50.5)", "line_to(60.5,70.5)", "stroke()", "set_line_dash([3,3])",
               "begin_path()", "move_to(10.5,100.5)", "line_to(10.5,50.5)", "stroke()", "begin_path()",
               "move_to(60.5,80.5)", "line_to(60.5,70.5)", "stroke()", "set_line_dash([])",
               "set_fill_color(\"#2196F320\")", "begin_path()", "move_to(10.5,100.5)", "line_to(60.5,80.5)",
               "line_to(60.5,70.5)", "line_to(10.5,50.5)", "close_path()", "fill()"}});
    EXPECT_EQ(rendered(*triangle), concat({lines, {"set_fill_color(\"#2196F3\")", "set_font(\"11px sans-serif\")",
                                                 "fill_text(\"Sym\",25,75)"}}));
    as<TrianglePattern>(triangle).triangle_type = TriangleType::Descending;
    EXPECT_EQ(calls_starting(rendered(*triangle), "fill_text("), (Calls{"fill_text(\"Desc\",25,75)"}));
    as<TrianglePattern>(triangle).show_labels = false;
    EXPECT_EQ(rendered(*triangle), lines);
}

TEST(PatternTools, TrianglePatternPoints) {
    struct Case {
        const char* name;
        Points given;
        Points expected;
    };
    // One point at bar 5 moves the right pair to bar 25 but keeps prices 97 and 93. With three
    // points, the upper line falls 5 (500 to 495), so the lower one rises 5 (480 to 485).
    const Case cases[] = {
        {"defaults", {}, {{0, 100}, {0, 90}, {20, 97}, {20, 93}}},
        {"one point moves the second bar", {{5, 500}}, {{5, 500}, {5, 90}, {25, 97}, {25, 93}}},
        {"the bottoms take only a price", {{5, 500}, {99, 480}}, {{5, 500}, {5, 480}, {25, 97}, {25, 93}}},
        // Three points from Python: the lower line mirrors the upper one
        // instead of ending at a fixed 93.
        {"three points give a symmetrical triangle", {{5, 500}, {99, 480}, {40, 495}},
         {{5, 500}, {5, 480}, {40, 495}, {40, 485}}},
        {"four points", {{5, 500}, {99, 480}, {40, 495}, {99, 470}}, {{5, 500}, {5, 480}, {40, 495}, {40, 470}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(create_tool("triangle_pattern", c.given)->points(), c.expected);
    }
    // Unlike the factory, set_points leaves the right pair at bar 20, and an empty list changes
    // nothing.
    auto triangle = create_tool("triangle_pattern", {});
    triangle->set_points(Points{{1, 2}, {99, 3}});
    EXPECT_EQ(triangle->points(), (Points{{1, 2}, {1, 3}, {20, 97}, {20, 93}}));
    triangle->set_points(Points{});
    EXPECT_EQ(triangle->points(), (Points{{1, 2}, {1, 3}, {20, 97}, {20, 93}}));
    triangle->translate(1, 1);
    EXPECT_EQ(triangle->points(), (Points{{2, 3}, {2, 4}, {21, 98}, {21, 94}}));
}

// The x of 10 follows from seven's smallest bar being 0. The anchor takes the stroke colour.
TEST(PatternTools, TextAnchorsUseTheBoxOfThePoints) {
    RecordingContext context;
    for (std::string_view type_id : pattern_types) {
        SCOPED_TRACE(type_id);
        auto tool = create_tool(type_id, seven);
        expect_no_anchor_without_text(*tool, context);
        tool->data_mut().text = PrimitiveText::make("label");
        tool->data_mut().text->h_align = TextAlign::Start;
        const auto anchor = tool->text_anchor(context);
        ASSERT_TRUE(anchor.has_value());
        EXPECT_EQ(anchor->x, 10);  // smallest bar + 10
        EXPECT_EQ(anchor->color, "#2196F3");
    }
}

// The triangle stores one bar per side with a top and bottom price, which matches its bottom
// points taking only a price.
TEST(PatternTools, Json) {
    struct Case {
        std::string_view type_id;
        std::vector<std::string> keys;
    };
    const Case cases[] = {
        {"abcd_pattern", {"data", "points", "show_labels", "show_ratios"}},
        {"xabcd_pattern", {"data", "points", "show_labels", "show_ratios"}},
        {"cypher_pattern", {"data", "points", "show_labels", "show_ratios"}},
        {"three_drives", {"data", "points", "show_labels", "show_ratios"}},
        {"head_shoulders", {"data", "points", "show_neckline", "inverted"}},
        {"triangle_pattern", {"data", "bar1", "price1_top", "price1_bottom", "bar2", "price2_top",
                              "price2_bottom", "show_labels", "triangle_type"}},
    };
    for (const auto& c : cases) EXPECT_EQ(json_keys(*create_tool(c.type_id, {})), c.keys) << c.type_id;
    // The single point is padded with zero points to four. The offset of 2 skips the closing brace
    // and comma before the points key.
    const std::string abcd = create_tool("abcd_pattern", {{1, 2}})->to_json();
    EXPECT_EQ(abcd.substr(abcd.find("},\"points\"") + 2),
              R"("points":[[1.0,2.0],[0.0,0.0],[0.0,0.0],[0.0,0.0]],"show_labels":true,"show_ratios":true})");
    const std::string triangle = create_tool("triangle_pattern", {})->to_json();
    EXPECT_EQ(triangle.substr(triangle.find("},\"bar1\"") + 2),
              R"("bar1":0.0,"price1_top":100.0,"price1_bottom":90.0,"bar2":20.0,"price2_top":97.0,)"
              R"("price2_bottom":93.0,"show_labels":true,"triangle_type":"Symmetrical"})");
}

}  // namespace
}  // namespace mirovak
