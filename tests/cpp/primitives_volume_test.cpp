// Volume tools (anchored VWAP, fixed and anchored volume profiles), drawn
// through a recording context on an 800 × 600 area with the identity mapping.
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <numbers>
#include <string>
#include <vector>

#include "mirovak/primitives/registry.hpp"
#include "mirovak/primitives/volume/anchored_volume_profile.hpp"
#include "mirovak/primitives/volume/anchored_vwap.hpp"
#include "mirovak/primitives/volume/fixed_volume_profile.hpp"
#include "mirovak/primitives/volume/profile_rows.hpp"
#include "support/tool_test_helpers.hpp"

namespace mirovak {
namespace {

using namespace testing;

// Rows of a profile on a 600 px height, as rect calls.
Calls profile_rects(int rows, double base_x, double longest) {
    Calls calls;
    const double row_height = 600.0 / rows;
    for (int row = 0; row < rows; ++row) {
        const double half = rows / 2.0;
        const double fraction = 1 - std::min(std::abs(row - half) / half, 1.0);
        calls.insert(calls.end(), {"begin_path()",
                                   call_text("rect", {base_x, row * row_height, fraction * longest,
                                                      row_height}),
                                   "fill()"});
    }
    return calls;
}

TEST(VolumeTools, FactoryDefaults) {
    struct Case {
        std::string_view type_id;
        double width;
        Points given;
        Points expected;
    };
    const Case cases[] = {
        {"anchored_vwap", 2, {}, {{0, 100}}},
        {"anchored_vwap", 2, {{5, 50}, {9, 9}}, {{5, 50}}},
        {"fixed_volume_profile", 1, {}, {{0, 0}, {50, 0}}},
        {"fixed_volume_profile", 1, {{5, 50}}, {{5, 0}, {55, 0}}},
        {"fixed_volume_profile", 1, {{5, 50}, {9, 9}}, {{5, 0}, {9, 0}}},
        {"anchored_volume_profile", 1, {}, {{0, 0}}},
        {"anchored_volume_profile", 1, {{5, 50}, {9, 9}}, {{5, 0}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.type_id) + " from " + std::to_string(c.given.size()));
        const auto tool = create_tool(c.type_id, c.given);
        ASSERT_NE(tool, nullptr);
        EXPECT_EQ(tool->points(), c.expected);
        EXPECT_EQ(tool->kind(), PrimitiveKind::Measurement);
        EXPECT_EQ(tool->data().width, c.width);
        tool->data_mut().text = PrimitiveText::make("label");
        EXPECT_FALSE(tool->text_anchor(RecordingContext{}).has_value());
    }
}

TEST(VolumeTools, ProfileShapeIsTriangular) {
    // 24 rows: row 12 full, rows 11 and 13 at 11/12, row 0 empty.
    EXPECT_EQ(profile_row_fraction(12, 24), 1.0);
    EXPECT_DOUBLE_EQ(profile_row_fraction(11, 24), 11.0 / 12);
    EXPECT_DOUBLE_EQ(profile_row_fraction(13, 24), 11.0 / 12);
    EXPECT_EQ(profile_row_fraction(0, 24), 0.0);
    EXPECT_DOUBLE_EQ(profile_row_fraction(23, 24), 1.0 / 12);
    EXPECT_EQ(profile_row_fraction(0, 1), 0.0);
}

TEST(VolumeTools, AnchoredVwapLineDotAndBands) {
    const auto tool = make_tool<AnchoredVwap>({{100, 300}});
    EXPECT_EQ(rendered(*tool),
              concat({{quoted_call_text("set_stroke_color", "#2196F3"), "set_stroke_width(2)",
                       "set_line_dash([])"},
                      segments({{100.5, 300.5, 800.5, 300.5}}),
                      {"set_line_dash([])", quoted_call_text("set_fill_color", "#2196F3"),
                       "begin_path()", call_text("arc", {100, 300, 4, 0, two_pi}), "fill()",
                       "set_global_alpha(0.3)"},
                      // Bands 2 × 10 price units above and below the anchor price.
                      segments({{100.5, 320.5, 800.5, 320.5}, {100.5, 280.5, 800.5, 280.5}}),
                      {"set_global_alpha(1)"}}));
}

TEST(VolumeTools, AnchoredVwapDashFollowsItsOwnTable) {
    struct Case {
        PrimitiveLineStyle style;
        double dpr;
        std::string dash;
    };
    const Case cases[] = {
        {PrimitiveLineStyle::dotted, 2, list_call_text("set_line_dash", {4, 6})},
        {PrimitiveLineStyle::dotted, 1, list_call_text("set_line_dash", {2, 3})},
        {PrimitiveLineStyle::dashed, 2, list_call_text("set_line_dash", {20, 10})},
        {PrimitiveLineStyle::largedashed, 2, list_call_text("set_line_dash", {12, 6})},
        {PrimitiveLineStyle::sparsedotted, 2, list_call_text("set_line_dash", {2, 8})},
        {PrimitiveLineStyle::solid, 2, "set_line_dash([])"},
    };
    for (const auto& c : cases) {
        auto tool = make_tool<AnchoredVwap>({{100, 300}});
        tool->data_mut().style = c.style;
        tool->show_bands = false;
        const Calls calls = rendered(*tool, c.dpr);
        EXPECT_EQ(calls[2], c.dash);
        EXPECT_EQ(calls.back(), "fill()");
    }
}

TEST(VolumeTools, FixedProfileIsTheSameFromEitherEnd) {
    const Calls expected = concat(
        {{quoted_call_text("set_stroke_color", "#2196F3"), "set_stroke_width(1)",
          "set_line_dash([])", "begin_path()", "move_to(100.5,0)", "line_to(100.5,600)", "stroke()",
          "begin_path()", "move_to(300.5,0)", "line_to(300.5,600)", "stroke()",
          quoted_call_text("set_fill_color", "#2196F3"), "set_global_alpha(0.5)"},
         profile_rects(24, 300, 60),
         {"set_global_alpha(1)", quoted_call_text("set_stroke_color", "#FFEB3B"),
          "set_stroke_width(2)"},
         segments({{100.5, 300.5, 300.5, 300.5}}),
         {quoted_call_text("set_stroke_color", "#2196F3"), "set_global_alpha(0.3)",
          "set_stroke_width(1)", list_call_text("set_line_dash", {5, 3})},
         segments({{100.5, 210.5, 300.5, 210.5}, {100.5, 390.5, 300.5, 390.5}}),
         {"set_global_alpha(1)", "set_line_dash([])"}});
    EXPECT_EQ(rendered(*make_tool<FixedVolumeProfile>({{100, 0}, {300, 0}})), expected);
    EXPECT_EQ(rendered(*make_tool<FixedVolumeProfile>({{300, 0}, {100, 0}})), expected);
}

TEST(VolumeTools, FixedProfileFlagsAndRows) {
    auto tool = make_tool<FixedVolumeProfile>({{100, 0}, {300, 0}});
    tool->show_poc = false;
    tool->show_value_area = false;
    tool->rows = 0;
    const Calls calls = rendered(*tool);
    EXPECT_EQ(calls.size(), 14u);  // boundaries and the alpha around no rows
    EXPECT_EQ(calls.back(), "set_global_alpha(1)");
    tool->rows = 1;
    EXPECT_EQ(calls_starting(rendered(*tool), "rect"), (Calls{"rect(300,0,0,600)"}));
}

TEST(VolumeTools, AnchoredProfileGrowsTowardsTheRightEdge) {
    // maxlen = 0.4 × (800 − 200) = 240; dpr 2 doubles the marker sizes.
    RecordingContext context;
    context.device_pixel_ratio = 2;
    auto tool = make_tool<AnchoredVolumeProfile>({{200, 0}});
    tool->rows = 4;
    tool->render(context, false);
    EXPECT_EQ(context.calls,
              concat({{quoted_call_text("set_stroke_color", "#2196F3"), "set_stroke_width(1)",
                       "set_line_dash([])", "begin_path()", "move_to(200.25,0)",
                       "line_to(200.25,600)", "stroke()",
                       quoted_call_text("set_fill_color", "#2196F3"), "set_global_alpha(0.5)"},
                      profile_rects(4, 200, 240),
                      {"set_global_alpha(1)", quoted_call_text("set_stroke_color", "#FFEB3B"),
                       "set_stroke_width(4)"},
                      segments({{200.25, 300.25, 440.25, 300.25}}),
                      {quoted_call_text("set_fill_color", "#2196F3"), "set_global_alpha(1)",
                       "begin_path()", call_text("arc", {200, 300, 8, 0, two_pi}), "fill()"}}));
}

TEST(VolumeTools, PointsMovesAndJson) {
    auto profile = make_tool<FixedVolumeProfile>({});
    profile->set_points(Points{{7, 99}});
    EXPECT_EQ(profile->points(), (Points{{7, 0}, {50, 0}}));
    profile->translate(3, 10);
    EXPECT_EQ(profile->points(), (Points{{10, 0}, {53, 0}}));

    auto vwap = make_tool<AnchoredVwap>({});
    vwap->translate(3, 10);
    EXPECT_EQ(vwap->points(), (Points{{3, 110}}));

    const std::string profile_json = create_tool("fixed_volume_profile", {})->to_json();
    EXPECT_EQ(profile_json.substr(profile_json.find("},\"bar1\"")),
              R"(},"bar1":0.0,"bar2":50.0,"rows":24,"show_poc":true,"show_value_area":true})");
    const JsonKeysCase cases[] = {
        {"anchored_vwap", {"data", "anchor_bar", "anchor_price", "show_bands", "band_multiplier"}},
        {"anchored_volume_profile", {"data", "anchor_bar", "rows", "show_poc"}},
    };
    expect_json_keys(cases);
    EXPECT_EQ(nlohmann::json::parse(create_tool("anchored_vwap", {})->to_json())["band_multiplier"], 2.0);
}

}  // namespace
}  // namespace mirovak
