/*
 * Tests the arrow tools (marker, line, up and down) built by type id through create_tool. It
 * checks the tool contract, how factory and set_points trim or fill in points, and the exact
 * triangles each marker renders. It also checks the arrow line's optional heads and dash handling,
 * label anchors that keep clear of the shape and turn with the line, and JSON key order. Expected
 * coordinates follow the shared convention of rounding and then shifting by 0.5.
 */
#include <gtest/gtest.h>

#include <numbers>

#include "mirovak/primitives/arrows/arrow_down.hpp"
#include "mirovak/primitives/arrows/arrow_line.hpp"
#include "mirovak/primitives/arrows/arrow_marker.hpp"
#include "mirovak/primitives/arrows/arrow_up.hpp"
#include "support/tool_contract.hpp"
#include "support/tool_test_helpers.hpp"

namespace mirovak {
namespace {

using namespace testing;

// Every marker draws at stroke width 2 and opens its path here, so the triangle's calls follow
// directly.
const Calls marker_setup{"set_fill_color(\"#2196F3\")", "set_stroke_color(\"#2196F3\")",
                         "set_stroke_width(2)", "begin_path()"};

// Builds the full marker sequence from the three vertex calls; the triangle is filled first, then
// stroked.
Calls triangle(const char* tip, const char* second, const char* third) {
    return concat({marker_setup, {tip, second, third, "close_path()", "fill()", "stroke()"}});
}

TEST(ArrowTools, HonourTheToolContract) {
    for (std::string_view type_id : {"arrow_marker", "arrow_line", "arrow_up", "arrow_down"}) {
        expect_tool_contract(type_id);
    }
}

TEST(ArrowTools, FactoryPoints) {
    struct Case {
        std::string_view type_id;
        Points given;
        Points expected;
    };
    // Single-point tools drop extra points. A missing second point of arrow_line is placed 10 px
    // to the right of the first, and a third point is dropped.
    const Case cases[] = {
        {"arrow_marker", {}, {{0, 0}}},
        {"arrow_up", {{5, 100}, {6, 7}}, {{5, 100}}},
        {"arrow_down", {{5, 100}}, {{5, 100}}},
        {"arrow_line", {}, {{0, 0}, {10, 0}}},
        {"arrow_line", {{5, 100}}, {{5, 100}, {15, 100}}},
        {"arrow_line", {{5, 100}, {6, 7}, {8, 9}}, {{5, 100}, {6, 7}}},
    };
    for (const auto& c : cases) {
        const auto tool = create_tool(c.type_id, c.given);
        EXPECT_EQ(tool->points(), c.expected) << c.type_id;
        EXPECT_EQ(tool->data().width, 2.0);
    }
    auto line = create_tool("arrow_line", {{0, 0}, {1, 1}});
    // One point replaces only the line's start and keeps the end at {1,1}.
    line->set_points(Points{{7, 7}});
    EXPECT_EQ(line->points(), (Points{{7, 7}, {1, 1}}));
}

TEST(ArrowTools, MarkersRenderAsExactCallSequences) {
    // Size 30 gives a triangle 30 px long from tip to base, centred on the point, with a base 20
    // px wide.
    const auto marker = [](ArrowDirection direction) {
        auto tool = create_tool("arrow_marker", {{100, 100}});
        as<ArrowMarker>(tool).direction = direction;
        as<ArrowMarker>(tool).size = 30;
        return tool;
    };
    const RenderCase cases[] = {
        {"marker up", [&] { return marker(ArrowDirection::Up); },
         triangle("move_to(100.5,85.5)", "line_to(90.5,115.5)", "line_to(110.5,115.5)")},
        {"marker down", [&] { return marker(ArrowDirection::Down); },
         triangle("move_to(100.5,115.5)", "line_to(90.5,85.5)", "line_to(110.5,85.5)")},
        {"marker left", [&] { return marker(ArrowDirection::Left); },
         triangle("move_to(85.5,100.5)", "line_to(115.5,90.5)", "line_to(115.5,110.5)")},
        {"marker right", [&] { return marker(ArrowDirection::Right); },
         triangle("move_to(115.5,100.5)", "line_to(85.5,90.5)", "line_to(85.5,110.5)")},
        {"arrow up is as wide as tall", [] { return create_tool("arrow_up", {{100, 100}}); },
         triangle("move_to(100.5,90.5)", "line_to(90.5,110.5)", "line_to(110.5,110.5)")},
        {"arrow down", [] { return create_tool("arrow_down", {{100, 100}}); },
         triangle("move_to(100.5,110.5)", "line_to(90.5,90.5)", "line_to(110.5,90.5)")},
    };
    expect_renders(cases);
}

TEST(ArrowTools, ArrowLineHeads) {
    const Calls line{"set_stroke_color(\"#2196F3\")", "set_stroke_width(2)", "set_line_dash([])",
                     "begin_path()", "move_to(0.5,0.5)", "line_to(100.5,0.5)", "stroke()",
                     "set_line_dash([])", "set_fill_color(\"#2196F3\")"};
    // Each head is a filled triangle 12 px back from its tip and 5 px to either side of the line.
    const Calls end_head{"begin_path()", "move_to(100.5,0.5)", "line_to(88.5,5.5)",
                         "line_to(88.5,-4.5)", "close_path()", "fill()"};
    const Calls start_head{"begin_path()", "move_to(0.5,0.5)", "line_to(12.5,5.5)",
                           "line_to(12.5,-4.5)", "close_path()", "fill()"};
    auto tool = create_tool("arrow_line", {{0, 0}, {100, 0}});
    EXPECT_EQ(rendered(*tool), concat({line, end_head}));
    as<ArrowLine>(tool).arrow_start = true;
    // The start head is drawn after the end head, with no extra setup in between.
    EXPECT_EQ(rendered(*tool), concat({line, end_head, start_head}));
    as<ArrowLine>(tool).arrow_end = false;
    as<ArrowLine>(tool).arrow_start = false;
    EXPECT_EQ(rendered(*tool), line);

    // Coincident ends: the line of no length and no heads.
    auto point = create_tool("arrow_line", {{5, 5}, {5, 5}});
    point->data_mut().style = PrimitiveLineStyle::dashed;
    EXPECT_EQ(rendered(*point),
              (Calls{"set_stroke_color(\"#2196F3\")", "set_stroke_width(2)", "set_line_dash([8,4])",
                     "begin_path()", "move_to(5.5,5.5)", "line_to(5.5,5.5)", "stroke()",
                     "set_line_dash([])"}));
}

TEST(ArrowTools, TextAnchors) {
    struct Case {
        const char* name;
        std::string_view type_id;
        Points points;
        TextAlign v_align;
        TextAnchor expected;
    };
    // Font size 14: markers keep 27 px away, the arrow line 17 px.
    const Case cases[] = {
        {"marker above", "arrow_marker", {{100, 100}}, TextAlign::Start, TextAnchor::make("#2196F3", 100, 73)},
        {"marker on", "arrow_up", {{100, 100}}, TextAlign::Center, TextAnchor::make("#2196F3", 100, 100)},
        {"marker below", "arrow_down", {{100, 100}}, TextAlign::End, TextAnchor::make("#2196F3", 100, 127)},
        {"line above", "arrow_line", {{0, 0}, {100, 0}}, TextAlign::Start,
         TextAnchor::with_rotation("#2196F3", 50, -17, 0)},
        {"line below", "arrow_line", {{0, 0}, {100, 0}}, TextAlign::End,
         TextAnchor::with_rotation("#2196F3", 50, 17, 0)},
        {"line downwards turns with it", "arrow_line", {{0, 0}, {0, 100}}, TextAlign::Start,
         TextAnchor::with_rotation("#2196F3", 17, 50, std::numbers::pi / 2)},
        {"line of no length", "arrow_line", {{0, 0}, {0, 0}}, TextAlign::Start,
         TextAnchor::with_rotation("#2196F3", 0, 17, 0)},
    };
    RecordingContext context;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto tool = create_tool(c.type_id, c.points);
        // Checks that the fresh tool, which has no text yet, returns no anchor.
        expect_no_anchor_without_text(*tool, context);
        tool->data_mut().text = PrimitiveText::make("label");
        tool->data_mut().text->v_align = c.v_align;
        EXPECT_EQ(tool->text_anchor(context), c.expected);
    }
}

TEST(ArrowTools, Json) {
    struct Case {
        std::string_view type_id;
        std::vector<std::string> keys;
    };
    const Case cases[] = {
        {"arrow_marker", {"data", "bar", "price", "direction", "size"}},
        {"arrow_line", {"data", "bar1", "price1", "bar2", "price2", "arrow_start", "arrow_end", "arrow_size"}},
        {"arrow_up", {"data", "bar", "price", "size"}},
        {"arrow_down", {"data", "bar", "price", "size"}},
    };
    for (const auto& c : cases) EXPECT_EQ(json_keys(*create_tool(c.type_id, {})), c.keys) << c.type_id;
    auto marker = create_tool("arrow_marker", {{1.5, 2}});
    as<ArrowMarker>(marker).direction = ArrowDirection::Left;
    const std::string json = marker->to_json();
    // The direction is written by name, and size keeps its default of 20.
    EXPECT_EQ(json.substr(json.find("},\"bar\"") + 2),
              R"("bar":1.5,"price":2.0,"direction":"Left","size":20.0})");
}

}  // namespace
}  // namespace mirovak
