/*
 * Tests the freehand brush and the highlighter. It checks their defaults and JSON, that set_points
 * replaces the whole stroke, and how the stroke path is smoothed into calls. It also checks how
 * the highlighter turns its colour into a translucent rgba string. Unlike other tools, brush
 * coordinates are emitted as given, with no 0.5 shift.
 */
#include <gtest/gtest.h>

#include <numbers>

#include "mirovak/primitives/brushes/brush.hpp"
#include "mirovak/primitives/brushes/highlighter.hpp"
#include "support/tool_contract.hpp"
#include "support/tool_test_helpers.hpp"

namespace mirovak {
namespace {

using namespace testing;

TEST(BrushTools, HonourTheToolContract) {
    expect_tool_contract("brush");
    expect_tool_contract("highlighter");
}

TEST(BrushTools, FactoryDefaults) {
    auto brush = create_tool("brush", {{1, 2}, {3, 4}});
    EXPECT_EQ(brush->points(), (Points{{1, 2}, {3, 4}}));
    EXPECT_EQ(brush->data().width, 3.0);
    EXPECT_EQ(as<Brush>(brush).brush_size, 3.0);
    auto highlighter = create_tool("highlighter", {});
    EXPECT_TRUE(highlighter->points().empty());
    EXPECT_EQ(highlighter->data().width, 20.0);
    EXPECT_EQ(as<Highlighter>(highlighter).brush_size, 20.0);
    EXPECT_EQ(as<Highlighter>(highlighter).opacity, 0.4);
    EXPECT_EQ(json_keys(*highlighter), (std::vector<std::string>{"data", "points", "brush_size", "opacity"}));
    EXPECT_EQ(json_keys(*brush), (std::vector<std::string>{"data", "points", "brush_size"}));
    EXPECT_NE(brush->to_json().find(R"("points":[[1.0,2.0],[3.0,4.0]],"brush_size":3.0})"),
              std::string::npos);
}

TEST(BrushTools, SetPointsReplacesTheWholeListAndTranslateMovesEveryPoint) {
    auto brush = create_tool("brush", {{1, 2}, {3, 4}, {5, 6}});
    // The new list replaces all three points, not just the first.
    brush->set_points(Points{{9, 9}});
    EXPECT_EQ(brush->points(), (Points{{9, 9}}));
    // An empty list is ignored and the single point stays.
    brush->set_points(Points{});
    EXPECT_EQ(brush->points(), (Points{{9, 9}}));
    brush->translate(1, -1);
    EXPECT_EQ(brush->points(), (Points{{10, 8}}));
}

TEST(BrushTools, RenderAsExactCallSequences) {
    const Calls setup{"set_stroke_color(\"#2196F3\")", "set_stroke_width(3)", "set_line_cap(\"round\")",
                      "set_line_join(\"round\")", "begin_path()"};
    struct Case {
        const char* name;
        Points points;
        Calls expected;
    };
    // One point becomes a dot of radius 1.5, half the stroke width of 3. With four points, the
    // path runs as a line to the first midpoint (5,10), then curves through each inner point to
    // the next midpoint, then a line to the last point.
    const Case cases[] = {
        {"nothing without points", {}, {}},
        {"a dot as wide as the stroke, in its colour", {{10, 20}},
         concat({setup, {"set_fill_color(\"#2196F3\")", call_text("arc", {10, 20, 1.5, 0, two_pi}), "fill()"}})},
        {"a segment", {{10, 20}, {30, 40}}, concat({setup, {"move_to(10,20)", "line_to(30,40)", "stroke()"}})},
        {"smoothed through midpoints", {{0, 0}, {10, 20}, {20, 0}, {30, 20}},
         concat({setup,
               {"move_to(0,0)", "line_to(5,10)", "quadratic_curve_to(10,20,15,10)",
                "quadratic_curve_to(20,0,25,10)", "line_to(30,20)", "stroke()"}})},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto brush = create_tool("brush", c.points);
        EXPECT_EQ(rendered(*brush), c.expected);
        // The stored brush size and the line style do not change the drawing.
        as<Brush>(brush).brush_size = 50;
        brush->data_mut().style = PrimitiveLineStyle::dashed;
        EXPECT_EQ(rendered(*brush), c.expected);
    }
}

TEST(BrushTools, HighlighterStrokesInATranslucentColour) {
    auto highlighter = create_tool("highlighter", {{10, 20}, {30, 40}});
    EXPECT_EQ(rendered(*highlighter),
              (Calls{"set_stroke_color(\"rgba(33, 150, 243, 0.4)\")", "set_stroke_width(20)",
                     "set_line_cap(\"round\")", "set_line_join(\"round\")", "begin_path()",
                     "move_to(10,20)", "line_to(30,40)", "stroke()"}));
    RecordingContext context;
    // The highlighter never gives a label anchor, even when text is set.
    highlighter->data_mut().text = PrimitiveText::make("never placed");
    EXPECT_FALSE(highlighter->text_anchor(context).has_value());
}

TEST(BrushTools, HighlighterColour) {
    struct Case {
        std::string_view color;
        double opacity;
        std::string_view expected;
    };
    // Three- and six-digit hex colours become rgba; a digit pair holding a non-hex character reads
    // as 0. rgb or rgba with three components gets the new opacity. Named colours, eight-digit
    // hex, rgba with too few parts, and an empty string pass through unchanged.
    const Case cases[] = {
        {"#F00", 0.4, "rgba(255, 0, 0, 0.4)"},
        {"#2196F3", 0.4, "rgba(33, 150, 243, 0.4)"},
        {"#2196F3", 1, "rgba(33, 150, 243, 1)"},
        {"#2196FG", 0.4, "rgba(33, 150, 0, 0.4)"},
        {"#xyz", 0.4, "rgba(0, 0, 0, 0.4)"},
        {"rgba(1, 2, 3, 0.9)", 0.4, "rgba(1, 2, 3, 0.4)"},
        {"rgb(1, 2, 3)", 0.4, "rgba(1, 2, 3, 0.4)"},
        {"rgba(1)", 0.4, "rgba(1)"},
        {"red", 0.4, "red"},
        {"#2196F3CC", 0.4, "#2196F3CC"},
        {"", 0.4, ""},
    };
    for (const auto& c : cases) EXPECT_EQ(with_opacity(c.color, c.opacity), c.expected) << c.color;
}

}  // namespace
}  // namespace mirovak
