/*
 * Tests five Elliott-wave tools created through the registry. They check that each tool passes the
 * shared contract checks and how many points each factory keeps or pads. They pin the exact
 * drawing calls of the impulse and the label text of the others, plus the triangle's dashed
 * trendlines. They also confirm that enumeration fields only ride along in JSON and that only the
 * impulse yields a text anchor. The wave helper builds a zigzag stepping 10 bars and alternating
 * between prices 100 and 50, so labels fall alternately below and above.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "mirovak/primitives/elliott/elliott_correction.hpp"
#include "mirovak/primitives/elliott/elliott_double_combo.hpp"
#include "mirovak/primitives/elliott/elliott_impulse.hpp"
#include "mirovak/primitives/elliott/elliott_triangle.hpp"
#include "mirovak/primitives/elliott/elliott_triple_combo.hpp"
#include "support/tool_contract.hpp"
#include "support/tool_test_helpers.hpp"

namespace mirovak {
namespace {

using namespace testing;

// This list drives both the contract loop and the anchor test, so a wave type added here is
// covered by both.
constexpr std::string_view wave_types[] = {"elliott_impulse", "elliott_correction", "elliott_triangle",
                                           "elliott_double_combo", "elliott_triple_combo"};

// Screen y falls as prices rise in the identity mapping used here, so a
// smaller price is a higher point on screen.
Points wave(std::size_t count) {
    Points points;
    for (std::size_t i = 0; i < count; ++i) {
        // Even indices land at 100 (screen bottoms) and odd ones at 50 (screen tops).
        points.push_back({10.0 * static_cast<double>(i), i % 2 == 0 ? 100.0 : 50.0});
    }
    return points;
}

TEST(ElliottTools, HonourTheToolContract) {
    for (std::string_view type_id : wave_types) expect_tool_contract(type_id);
}

// Each fixed-size tool pads with default points or drops extras to reach its count, and set_points
// with one point replaces only the first point. The triple combo keeps any number of points,
// including none.
TEST(ElliottTools, FactoryPoints) {
    struct Case {
        std::string_view type_id;
        std::size_t count;
    };
    const Case cases[] = {{"elliott_impulse", 6}, {"elliott_correction", 4}, {"elliott_triangle", 6},
                          {"elliott_double_combo", 7}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.type_id);
        Points expected(c.count);
        expected[0] = {1, 2};
        EXPECT_EQ(create_tool(c.type_id, {{1, 2}})->points(), expected);
        EXPECT_EQ(create_tool(c.type_id, wave(12))->points(), wave(c.count));
        auto tool = create_tool(c.type_id, wave(12));
        tool->set_points(Points{{7, 7}});
        Points changed = wave(c.count);
        changed[0] = {7, 7};
        EXPECT_EQ(tool->points(), changed);
    }
    auto triple = create_tool("elliott_triple_combo", wave(12));
    EXPECT_EQ(triple->points(), wave(12));
    triple->set_points(Points{});
    EXPECT_TRUE(triple->points().empty());
    EXPECT_TRUE(create_tool("elliott_triple_combo", {})->points().empty());
}

// Labels are centred and sit 15 px from their point: below for the first point and for bottoms,
// above for tops. Point 3 at 80 equals its predecessor, so it counts as level and goes below at
// 95. fill_text receives unsnapped coordinates.
TEST(ElliottTools, ImpulseRender) {
    const Points points{{0, 100}, {10, 50}, {20, 80}, {30, 80}, {40, 120}, {50, 20}};
    EXPECT_EQ(rendered(*create_tool("elliott_impulse", points)),
              (Calls{"set_stroke_color(\"#2196F3\")", "set_stroke_width(2)", "set_line_dash([])",
                     "begin_path()", "move_to(0.5,100.5)", "line_to(10.5,50.5)", "line_to(20.5,80.5)",
                     "line_to(30.5,80.5)", "line_to(40.5,120.5)", "line_to(50.5,20.5)", "stroke()",
                     "set_line_dash([])", "set_fill_color(\"#2196F3\")", "set_font(\"12px sans-serif\")",
                     "set_text_align(Center)", "set_text_baseline(Middle)",
                     // The first label below; then above tops, below bottoms and level points.
                     "fill_text(\"0\",0,115)", "fill_text(\"1\",10,35)", "fill_text(\"2\",20,95)",
                     "fill_text(\"3\",30,95)", "fill_text(\"4\",40,135)", "fill_text(\"5\",50,5)"}));
}

TEST(ElliottTools, LabelTables) {
    struct Case {
        std::string_view type_id;
        std::size_t points;
        Calls texts;
    };
    const Case cases[] = {
        {"elliott_correction", 4,
         {"fill_text(\"Start\",0,115)", "fill_text(\"A\",10,35)", "fill_text(\"B\",20,115)",
          "fill_text(\"C\",30,35)"}},
        {"elliott_triangle", 6,
         {"fill_text(\"Start\",0,115)", "fill_text(\"A\",10,35)", "fill_text(\"B\",20,115)",
          "fill_text(\"C\",30,35)", "fill_text(\"D\",40,115)", "fill_text(\"E\",50,35)"}},
        {"elliott_double_combo", 7,
         {"fill_text(\"W\",0,115)", "fill_text(\"X\",30,35)", "fill_text(\"Y\",40,115)"}},
        // Points from the tenth on have no label; the text starts 5 px left.
        {"elliott_triple_combo", 12,
         {"fill_text(\"W\",-5,115)", "fill_text(\"X\",25,35)", "fill_text(\"Y\",35,115)",
          "fill_text(\"X2\",55,115)", "fill_text(\"Z\",65,35)"}},
    };
    // Double combo labels only indices 0, 3 and 4. The triple combo adds X2 and Z at indices 6 and
    // 7, with every label 5 px left and no centre-align call recorded.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.type_id);
        const Calls calls = rendered(*create_tool(c.type_id, wave(c.points)));
        EXPECT_EQ(calls_starting(calls, "fill_text("), c.texts);
        const bool centred = c.type_id != "elliott_triple_combo";
        EXPECT_EQ(std::count(calls.begin(), calls.end(), "set_text_align(Center)"), centred ? 1 : 0);
        // The segment to (10, 50) appears exactly once, so the waves are drawn as a single path.
        EXPECT_EQ(std::count(calls.begin(), calls.end(), "line_to(10.5,50.5)"), 1);
    }
    // Eleven segments for twelve points.
    const Calls triple = rendered(*create_tool("elliott_triple_combo", wave(12)));
    EXPECT_EQ(std::count_if(triple.begin(), triple.end(),
                            [](const std::string& c) { return c.rfind("line_to", 0) == 0; }),
              11);
    EXPECT_TRUE(rendered(*create_tool("elliott_triple_combo", {})).empty());
}

// The first ten calls are three style calls, begin_path, move_to and five line_to. The trendlines
// then join the even points and the odd points with [4, 4] dashes at width 1.4, which is 0.7 of
// the main width 2, before the dash is reset.
TEST(ElliottTools, TriangleTrendlinesAreDashedAndThinner) {
    auto triangle = create_tool("elliott_triangle", wave(6));
    const Calls calls = rendered(*triangle);
    const Calls expected_middle{"stroke()",
                                "set_line_dash([4,4])",
                                "set_stroke_width(1.4)",
                                "begin_path()",
                                "move_to(0.5,100.5)",
                                "line_to(20.5,100.5)",
                                "line_to(40.5,100.5)",
                                "stroke()",
                                "begin_path()",
                                "move_to(10.5,50.5)",
                                "line_to(30.5,50.5)",
                                "line_to(50.5,50.5)",
                                "stroke()",
                                "set_line_dash([])",
                                "set_fill_color(\"#2196F3\")"};
    EXPECT_EQ(Calls(calls.begin() + 10, calls.begin() + 10 + expected_middle.size()), expected_middle);

    // Without trendlines the polyline stroke is followed directly by the reset. Turning off labels
    // as well ends the sequence after those twelve calls.
    as<ElliottTriangle>(triangle).show_trendlines = false;
    const Calls plain = rendered(*triangle);
    EXPECT_EQ(plain[10], "stroke()");
    EXPECT_EQ(plain[11], "set_line_dash([])");
    as<ElliottTriangle>(triangle).show_labels = false;
    EXPECT_EQ(rendered(*triangle), Calls(plain.begin(), plain.begin() + 12));
}

// Degree and correction type are only stored and serialised, so the drawings before and after
// changing them must match call for call.
TEST(ElliottTools, CarriedEnumerationsDoNotChangeTheDrawing) {
    auto impulse = create_tool("elliott_impulse", wave(6));
    const Calls before = rendered(*impulse);
    as<ElliottImpulse>(impulse).degree = WaveDegree::Minuette;
    EXPECT_EQ(rendered(*impulse), before);
    auto correction = create_tool("elliott_correction", wave(4));
    const Calls corrected = rendered(*correction);
    as<ElliottCorrection>(correction).correction_type = CorrectionType::Running;
    EXPECT_EQ(rendered(*correction), corrected);
}

// Only the impulse returns an anchor, at (25, 75): the centre of bars 0 … 50 and prices 50 … 100.
// Clearing the text content removes the anchor again.
TEST(ElliottTools, OnlyTheImpulsePlacesALabel) {
    RecordingContext context;
    for (std::string_view type_id : wave_types) {
        SCOPED_TRACE(type_id);
        auto tool = create_tool(type_id, wave(6));
        EXPECT_FALSE(tool->text_anchor(context).has_value());
        tool->data_mut().text = PrimitiveText::make("label");
        tool->data_mut().text->v_align = TextAlign::Center;
        const auto anchor = tool->text_anchor(context);
        EXPECT_EQ(anchor.has_value(), type_id == "elliott_impulse");
        if (anchor) {
            EXPECT_EQ(*anchor, TextAnchor::make("#2196F3", 25, 75));
        }
        tool->data_mut().text->content.clear();
        EXPECT_FALSE(tool->text_anchor(context).has_value());
    }
}

// The default JSON shows the enumeration names, with Zigzag as the correction default, and an
// empty triple combo serialises an empty points array.
TEST(ElliottTools, Json) {
    struct Case {
        std::string_view type_id;
        std::vector<std::string> keys;
    };
    const Case cases[] = {
        {"elliott_impulse", {"data", "points", "show_labels", "degree"}},
        {"elliott_correction", {"data", "points", "show_labels", "correction_type"}},
        {"elliott_triangle", {"data", "points", "show_labels", "show_trendlines"}},
        {"elliott_double_combo", {"data", "points", "show_labels"}},
        {"elliott_triple_combo", {"data", "points", "show_labels"}},
    };
    for (const auto& c : cases) EXPECT_EQ(json_keys(*create_tool(c.type_id, {})), c.keys) << c.type_id;
    auto impulse = create_tool("elliott_impulse", {});
    as<ElliottImpulse>(impulse).degree = WaveDegree::Supercycle;
    EXPECT_NE(impulse->to_json().find(R"("show_labels":true,"degree":"Supercycle"})"), std::string::npos);
    EXPECT_NE(create_tool("elliott_correction", {})->to_json().find(R"("correction_type":"Zigzag"})"),
              std::string::npos);
    EXPECT_NE(create_tool("elliott_triple_combo", {})->to_json().find(R"("points":[],"show_labels":true})"),
              std::string::npos);
}

}  // namespace
}  // namespace mirovak
