// Volume tools (anchored VWAP, fixed and anchored volume profiles), drawn
// through a recording context on an 800 × 600 area with the identity mapping.
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <cmath>
#include <limits>
#include <numbers>
#include <string>
#include <vector>

#include "mirovak/primitives/bar_data/bar_window.hpp"
#include "mirovak/primitives/registry.hpp"
#include "mirovak/primitives/volume/anchored_volume_profile.hpp"
#include "mirovak/primitives/volume/anchored_vwap.hpp"
#include "mirovak/primitives/volume/fixed_volume_profile.hpp"
#include "mirovak/primitives/volume/profile_rows.hpp"
#include "mirovak/primitives/volume/volume_profile.hpp"
#include "mirovak/primitives/volume/vwap_series.hpp"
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
        // Width falls off linearly with the distance from the middle row. With 4 rows, half is 2,
        // so rows 0 .. 3 get fractions 0, 0.5, 1 and 0.5. With one row, half is 0.5 and row 0 gets
        // 0, which draws a zero-width rect.
        const double fraction = 1 - std::min(std::abs(row - half) / half, 1.0);
        // Every row adds its own begin_path, rect and fill triple, even at zero width, so the
        // expected call count grows with the row count.
        calls.insert(calls.end(), {"begin_path()",
                                   call_text("rect", {base_x, row * row_height, fraction * longest,
                                                      row_height}),
                                   "fill()"});
    }
    return calls;
}

// Each case gives the type, the line width the factory must set, the points passed in and the
// points the tool keeps. A VWAP keeps only its first point and defaults to (0, 100). A fixed
// profile forces prices to 0; from the one point {5, 50} it adds a second point 50 bars to the
// right, {55, 0}. An anchored profile keeps only the first bar, at price 0.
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
        // The trace names the type and the number of given points, because several cases share a
        // type.
        SCOPED_TRACE(std::string(c.type_id) + " from " + std::to_string(c.given.size()));
        const auto tool = create_tool(c.type_id, c.given);
        ASSERT_NE(tool, nullptr);
        EXPECT_EQ(tool->points(), c.expected);
        EXPECT_EQ(tool->kind(), PrimitiveKind::Measurement);
        EXPECT_EQ(tool->data().width, c.width);
        // Even with a label set, none of these tools offers a text anchor.
        tool->data_mut().text = PrimitiveText::make("label");
        EXPECT_FALSE(tool->text_anchor(RecordingContext{}).has_value());
    }
}

TEST(VolumeTools, ProfileShapeIsTriangular) {
    // 24 rows: row 12 full, rows 11 and 13 at 11/12, row 0 empty.
    EXPECT_EQ(profile_row_fraction(12, 24), 1.0);
    // Rows the same distance on either side of the middle get the same fraction.
    EXPECT_DOUBLE_EQ(profile_row_fraction(11, 24), 11.0 / 12);
    EXPECT_DOUBLE_EQ(profile_row_fraction(13, 24), 11.0 / 12);
    EXPECT_EQ(profile_row_fraction(0, 24), 0.0);
    // The shape is not mirrored at the ends. Row 0 lies a full half away and is empty, while the
    // last row, 23, is only 11 rows off and keeps 1/12.
    EXPECT_DOUBLE_EQ(profile_row_fraction(23, 24), 1.0 / 12);
    // A single row lies a whole half from its centre at 0.5, so it is empty.
    EXPECT_EQ(profile_row_fraction(0, 1), 0.0);
}

TEST(VolumeTools, AnchoredVwapLineDotAndBands) {
    const auto tool = make_tool<AnchoredVwap>({{100, 300}});
    // The anchor at (100, 300) gives a line at the anchor price that runs to the right edge at x =
    // 800, then a filled dot of radius 4 on the anchor. The bands follow at alpha 0.3, and alpha
    // is put back to 1 last.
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

// Each case pairs a line style and device pixel ratio with the dash call it must produce. Dotted
// goes from [2, 3] at dpr 1 to [4, 6] at dpr 2, so the pattern scales with the ratio.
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
        // With bands off, the drawing ends at the dot's fill, which the last check below relies
        // on.
        tool->show_bands = false;
        const Calls calls = rendered(*tool, c.dpr);
        // Index 2 is the dash call that follows the stroke colour and the stroke width.
        EXPECT_EQ(calls[2], c.dash);
        EXPECT_EQ(calls.back(), "fill()");
    }
}

TEST(VolumeTools, FixedProfileIsTheSameFromEitherEnd) {
    // The profile spans x 100 .. 300, and its 24 rows grow leftwards from the right boundary at x
    // = 300. The longest row is 60 px, that is 0.3 of the 200 px span. The point of control
    // crosses the span at y = 300, and the dashed value-area lines sit at 210 and 390.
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
    // Swapping the two points must give identical calls, so the drawing orders the two boundaries
    // itself.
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
    // One row has fraction 0, so the single rect sits on the right boundary with zero width and
    // the full 600 px height.
    tool->rows = 1;
    EXPECT_EQ(calls_starting(rendered(*tool), "rect"), (Calls{"rect(300,0,0,600)"}));
}

TEST(VolumeTools, AnchoredProfileGrowsTowardsTheRightEdge) {
    // maxlen = 0.4 × (800 − 200) = 240; dpr 2 doubles the marker sizes.
    RecordingContext context;
    context.device_pixel_ratio = 2;
    // With 4 rows, profile_rects gives 150 px rows of widths 0, 120, 240 and 120 from x = 200. The
    // expected calls draw a boundary only at the anchor and no value-area lines. At dpr 2 the
    // snapped coordinates end in .25 rather than .5.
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
    // Only the first point is taken, and its price is forced to 0. The second point keeps the
    // default bar 50 rather than moving to 57, as the factory's one-point case would give.
    profile->set_points(Points{{7, 99}});
    EXPECT_EQ(profile->points(), (Points{{7, 0}, {50, 0}}));
    // A profile ignores the vertical part of a move, so its prices stay 0. A VWAP shifts both bar
    // and price, from the default (0, 100) to (3, 110).
    profile->translate(3, 10);
    EXPECT_EQ(profile->points(), (Points{{10, 0}, {53, 0}}));

    auto vwap = make_tool<AnchoredVwap>({});
    vwap->translate(3, 10);
    EXPECT_EQ(vwap->points(), (Points{{3, 110}}));

    const std::string profile_json = create_tool("fixed_volume_profile", {})->to_json();
    // The search starts at the closing brace of the shared data object, so only the tool's own
    // fields are compared, in their written order: span bars, 24 rows, both flags, then the up and
    // down colours.
    EXPECT_EQ(profile_json.substr(profile_json.find("},\"bar1\"")),
              R"(},"bar1":0.0,"bar2":50.0,"rows":24,"show_poc":true,"show_value_area":true,)"
              R"("up_color":"#26A69A","down_color":"#EF5350"})");
    // For the other two tools, only the set of top-level keys is checked.
    const JsonKeysCase cases[] = {
        {"anchored_vwap", {"data", "anchor_bar", "anchor_price", "show_bands", "band_multiplier"}},
        {"anchored_volume_profile",
         {"data", "anchor_bar", "rows", "show_poc", "show_value_area", "up_color", "down_color"}},
    };
    expect_json_keys(cases);
    // The value is parsed rather than matched as text, so the multiplier compares as the number
    // 2.0 whatever its written form.
    EXPECT_EQ(nlohmann::json::parse(create_tool("anchored_vwap", {})->to_json())["band_multiplier"], 2.0);
}

Bar bar(double open, double high, double low, double close, double volume) {
    // Builds a bar at time 0 from the prices and volume, the fields these tests vary.
    return Bar{0, open, high, low, close, volume};
}

TEST(BarWindow, SelectsTheWholeBarsBetweenTwoPositions) {
    struct Case {
        double from, to;
        std::size_t first, count;
    };
    const double inf = std::numeric_limits<double>::infinity();
    const double nan = std::numeric_limits<double>::quiet_NaN();
    // These are windows over 10 bars. The order of the ends does not matter: 2..5 and 5..2 both
    // give bars 2 .. 5. Fractional ends keep only whole bars inside: 2.5..5.5 gives 3, 4 and 5,
    // and 3.2..3.8 gives none. Ends outside are clamped: −3..1 gives 0 and 1, and 7..inf gives 7,
    // 8 and 9. A window wholly outside, or with a NaN end, is empty, and 9..9 is a single bar.
    const Case cases[] = {
        {2, 5, 2, 4},     {5, 2, 2, 4},      {2.5, 5.5, 3, 3}, {-3, 1, 0, 2},  {7, inf, 7, 3},
        {-inf, inf, 0, 10}, {12, 20, 0, 0},  {-5, -1, 0, 0},   {3.2, 3.8, 0, 0}, {nan, 4, 0, 0},
        {9, 9, 9, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.from) + " .. " + std::to_string(c.to));
        const BarWindow window = bars_between(10, c.from, c.to);
        EXPECT_EQ(window.count, c.count);
        // The first index of an empty window is not checked.
        if (c.count > 0) {
            EXPECT_EQ(window.first, c.first);
        }
    }
    // With no bars, even the whole line yields an empty window.
    EXPECT_TRUE(bars_between(0, -inf, inf).empty());
}

TEST(VolumeProfile, SpreadsEachBarOverItsRangeAndFindsPocAndValueArea) {
    // Prices 10 .. 14 in 4 rows of 1. The rising bar spreads 400 evenly (100
    // a row); the falling one puts 100 in row 2; the flat one 50 in row 0; the
    // bar with a NaN volume and the one with none count for nothing.
    const std::vector<Bar> bars{bar(10, 14, 10, 13, 400), bar(13, 13, 12, 12, 100),
                                bar(10, 10, 10, 10, 50), bar(1, 99, 0, 5, std::nan("")),
                                bar(1, 99, 0, 5, 0)};
    // The range 10 .. 14 comes only from the first three bars. The two bars with NaN or zero
    // volume reach 0 .. 99 but do not widen it.
    const auto profile = volume_profile(bars, 4);
    ASSERT_TRUE(profile.has_value());
    EXPECT_EQ(profile->low, 10);
    EXPECT_EQ(profile->row_height, 1);
    EXPECT_EQ(profile->up, (std::vector<double>{100, 100, 100, 100}));
    // Rising bars (close above open) fill up. The falling bar and the flat bar both fill down, so
    // the flat bar's 50 lands in row 0's down.
    EXPECT_EQ(profile->down, (std::vector<double>{50, 0, 100, 0}));
    // Row 2 holds 100 up and 100 down, 200 in all, the most of any row.
    EXPECT_EQ(profile->point_of_control, 2u);
    // 70 % of 550 is 385: row 2 (200), the upper of the tied neighbours (300),
    // then row 1 (400).
    EXPECT_EQ(profile->value_area_low, 1u);
    EXPECT_EQ(profile->value_area_high, 3u);

    // A bar covering a row partly gives it its share.
    const auto partial = volume_profile(std::vector<Bar>{bar(0, 10, 0, 1, 10), bar(2, 2.5, 1.5, 1, 20)}, 5);
    ASSERT_TRUE(partial.has_value());
    // The range 0 .. 10 in 5 rows gives rows 2 high, and the rising bar spreads its 10 as 2 a row.
    // The falling bar's range 1.5 .. 2.5 lies half in row 0 and half in row 1, so each row gets 10
    // of its 20.
    EXPECT_EQ(partial->up, (std::vector<double>{2, 2, 2, 2, 2}));
    EXPECT_EQ(partial->down, (std::vector<double>{10, 10, 0, 0, 0}));
}

TEST(VolumeProfile, NoProfileWithoutTradedBarsOrRows) {
    EXPECT_FALSE(volume_profile({}, 24).has_value());
    EXPECT_FALSE(volume_profile(std::vector<Bar>{bar(1, 2, 0, 1, 0)}, 24).has_value());
    // No bars, only untraded bars, or zero rows all give no profile.
    EXPECT_FALSE(volume_profile(std::vector<Bar>{bar(1, 2, 0, 1, 5)}, 0).has_value());
    // One price: a range of ±0.5 % around it, all volume in the middle row.
    const auto flat = volume_profile(std::vector<Bar>{bar(200, 200, 200, 200, 7)}, 3);
    ASSERT_TRUE(flat.has_value());
    // 200 ± 0.5 % is 199 .. 201, so the 3 rows are 2/3 high and the price 200 falls in the middle
    // row, 1. The flat bar counts as down.
    EXPECT_DOUBLE_EQ(flat->low, 199);
    EXPECT_EQ(flat->down, (std::vector<double>{0, 7, 0}));
    EXPECT_EQ(flat->point_of_control, 1u);
}

TEST(VwapSeries, RunningAverageAndDeviationOfTheTypicalPrice) {
    // Typical prices 10, 20, 40 with volumes 1, 3, (none), 4.
    const std::vector<Bar> bars{bar(0, 99, 0, 0, 5), bar(0, 12, 8, 10, 1), bar(0, 22, 18, 20, 3),
                                bar(0, 50, 30, 40, 0), bar(0, 44, 36, 40, 4)};
    // Anchored at bar 1, bar 0 and its volume of 5 are left out. The series has one point per bar
    // from the anchor, four in all, built from the typical price (high + low + close) / 3, for
    // example (12 + 8 + 10) / 3 = 10.
    const std::vector<VwapPoint> series = anchored_vwap_series(bars, 1);
    ASSERT_EQ(series.size(), 4u);
    EXPECT_EQ(series[0].bar, 1u);
    EXPECT_DOUBLE_EQ(series[0].average, 10);
    EXPECT_DOUBLE_EQ(series[0].deviation, 0);
    EXPECT_DOUBLE_EQ(series[1].average, 17.5);  // (10 + 60) / 4
    // The deviation is the volume-weighted spread around the current average. Here 10 and 20 lie
    // 7.5 and 2.5 from 17.5, weighted 1 and 3 over a total volume of 4.
    EXPECT_DOUBLE_EQ(series[1].deviation, std::sqrt((1 * 7.5 * 7.5 + 3 * 2.5 * 2.5) / 4));
    EXPECT_EQ(series[2].bar, 3u);  // repeats the running values
    EXPECT_DOUBLE_EQ(series[2].average, 17.5);
    EXPECT_DOUBLE_EQ(series[3].average, 28.75);  // (70 + 160) / 8
    // Each typical price is now measured from the new average, 28.75: 10, 20 and 40 lie 18.75,
    // 8.75 and 11.25 away. The zero-volume bar adds no weight.
    EXPECT_DOUBLE_EQ(series[3].deviation, std::sqrt((18.75 * 18.75 + 3 * 8.75 * 8.75 + 4 * 11.25 * 11.25) / 8));

    // Nothing traded from the anchor on, or an anchor past the end: no series.
    EXPECT_TRUE(anchored_vwap_series(std::vector<Bar>{bar(0, 1, 1, 1, 0)}, 0).empty());
    // The five bars end at index 4, so anchor 5 is past the end.
    EXPECT_TRUE(anchored_vwap_series(bars, 5).empty());
}

TEST(VolumeTools, DataDrawingFollowsTheBars) {
    // Bars at x = 5 × bar, prices at y = 600 − price.
    RecordingContext context;
    context.x_of_bar = [](double bar) { return 5 * bar; };
    context.y_of_price = [](double price) { return 600 - price; };
    context.chart_bars = {bar(10, 14, 10, 13, 400), bar(13, 13, 12, 12, 100), bar(10, 10, 10, 10, 50),
                          bar(10, 11, 10, 10.5, 10)};
    // The span 0 .. 2 covers x 0 .. 10 and bars 0 .. 2, so the fourth bar lies outside it.
    auto profile = make_tool<FixedVolumeProfile>({{0, 0}, {2, 0}});
    profile->rows = 4;
    profile->render(context, false);
    // The profile of the first three bars (above); row 2 (prices 12 .. 13)
    // is the longest, 0.3 × 10 px, split 100 up and 100 down.
    const double half = 0.3 * 10 / 200 * 100;
    // Prices 12 .. 13 map to y 588 .. 587, so the rect starts at 587 with height 1. The up part is
    // drawn first at x 10, and the down part right after it.
    const std::string row2 = quoted_call_text("set_fill_color", "#26A69A") + "\nbegin_path()\n" +
                             call_text("rect", {10, 587, half, 1}) + "\nfill()\n" +
                             quoted_call_text("set_fill_color", "#EF5350") + "\nbegin_path()\n" +
                             call_text("rect", {10 + half, 587, half, 1}) + "\nfill()\n";
    EXPECT_NE(context.text().find(row2), std::string::npos) << context.text();
    // Row 0 lies outside the value area (rows 1 .. 3) and is fainter.
    EXPECT_NE(context.text().find("set_global_alpha(0.25)\n" + quoted_call_text("set_fill_color", "#26A69A") +
                                  "\nbegin_path()\n" + call_text("rect", {10, 589, half, 1})),
              std::string::npos);
    // Point of control through row 2's middle (587.5, snapped 588.5), value-area
    // lines at 586 (top of row 3) and 589 (bottom of row 1), all running on
    // through the rows to x = 13.
    for (const char* line : {"move_to(0.5,588.5)\nline_to(13.5,588.5)", "move_to(0.5,586.5)\nline_to(13.5,586.5)",
                             "move_to(0.5,589.5)\nline_to(13.5,589.5)"}) {
        EXPECT_NE(context.text().find(line), std::string::npos) << line;
    }

    // The VWAP from bar 3 starts at its typical price (10.5); with one bar
    // the deviation is 0 and all bands start there too.
    context.clear();
    make_tool<AnchoredVwap>({{3, 0}})->render(context, false);
    EXPECT_EQ(calls_starting(context.calls, "move_to"), Calls(5, "move_to(15,589.5)"));
    // The dot sits at the start of the line, x 15 = 5 × 3, with radius 4.
    EXPECT_EQ(calls_starting(context.calls, "arc"), (Calls{call_text("arc", {15, 589.5, 4, 0, two_pi})}));
}

TEST(VolumeTools, SchematicWithoutBarsInTheSpan) {
    // Bars that lie outside each tool's span leave today's schematic picture.
    RecordingContext with_bars;
    // The two bars sit at indices 0 and 1, so none lies in any tool's span: profile 5 .. 9,
    // anchors 2.5 and 4, regression 5 .. 9.
    with_bars.chart_bars = {bar(10, 14, 10, 13, 400), bar(13, 13, 12, 12, 100)};
    const std::unique_ptr<Primitive> tools[] = {
        create_tool("fixed_volume_profile", {{5, 0}, {9, 0}}),
        create_tool("anchored_volume_profile", {{2.5, 0}}),
        create_tool("anchored_vwap", {{4, 100}}),
        create_tool("regression_trend", {{5, 100}, {9, 120}}),
    };
    for (const auto& tool : tools) {
        SCOPED_TRACE(tool->type_id());
        with_bars.clear();
        tool->render(with_bars, false);
        // Rendering with these bars must match the bare rendering used throughout this file.
        EXPECT_EQ(with_bars.calls, rendered(*tool));
    }
}

}  // namespace
}  // namespace mirovak
