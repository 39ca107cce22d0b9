// Channel tools: parallel channel, regression trend, flat top/bottom and
// disjoint channel, drawn through a recording context with an identity mapping
// (bar = x, price = y) on an 800 × 600 area.
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <cmath>
#include <functional>
#include <limits>
#include <numbers>
#include <string>
#include <vector>

#include "mirovak/primitives/channels/close_regression.hpp"
#include "mirovak/primitives/channels/disjoint_channel.hpp"
#include "mirovak/primitives/channels/flat_top_bottom.hpp"
#include "mirovak/primitives/channels/parallel_channel.hpp"
#include "mirovak/primitives/channels/regression_trend.hpp"
#include "mirovak/primitives/registry.hpp"
#include "mirovak/primitives/translucent_fill.hpp"
#include "support/tool_contract.hpp"
#include "support/tool_test_helpers.hpp"

namespace mirovak {
namespace {

using namespace testing;

// Fill of the polygon a, b, c, d (unsnapped) in the given colour.
Calls filled(const std::string& color, const std::vector<std::array<double, 2>>& corners) {
    return concat({{quoted_call_text("set_fill_color", color)}, polygon(corners)});
}

// The stroke set-up, then one snapped path per segment (no dash reset).
Calls lines(const std::vector<std::array<double, 4>>& list, const std::string& dash = "[]") {
    return concat({stroke_setup(2, dash), segments(list)});
}


// Each case builds a tool and lists the full call sequence it must record. Fill #2196F333 is the
// default #2196F3 with alpha 0x33 = 51 = 0.2 × 255. Stroked coordinates carry +0.5 snapping, while
// fill corners do not. A single parallel-channel point expands to (15, 100) and (5, 105), which is
// ten bars on and 5 % above the first price.
TEST(ChannelTools, RenderAsExactCallSequences) {
    const RenderCase cases[] = {
        {"parallel channel from one point: 5 % offset, default fill",
         [] { return make_tool<ParallelChannel>({{5, 100}}); },
         concat({filled("#2196F333", {{5, 100}, {15, 100}, {15, 105}, {5, 105}}),
                 lines({{5.5, 100.5, 15.5, 100.5}, {5.5, 105.5, 15.5, 105.5}}), dash_reset})},
        {"parallel channel with the offset from a third point",
         [] {
             // The third point sets the offset as its price minus the first price, 240 − 200 = 40,
             // so the second line runs from (10, 240) to (50, 140).
             auto tool = make_tool<ParallelChannel>({{10, 200}, {50, 100}, {0, 240}});
             // With fill off, no set_fill_color call or polygon is recorded, and only the two
             // stroked lines remain.
             tool->fill = false;
             return tool;
         },
         concat({lines({{10.5, 200.5, 50.5, 100.5}, {10.5, 240.5, 50.5, 140.5}}), dash_reset})},
        {"regression trend: bands of half-width 2 and a dashed centre",
         [] { return make_tool<RegressionTrend>({{0, 100}, {20, 110}}); },
         concat({filled("#2196F333", {{0, 102}, {20, 112}, {20, 108}, {0, 98}}),
                 lines({{0.5, 102.5, 20.5, 112.5}, {0.5, 98.5, 20.5, 108.5}}),
                 {"set_line_dash([4,4])", "begin_path()", "move_to(0.5,100.5)",
                  "line_to(20.5,110.5)", "stroke()"},
                 dash_reset})},
        {"regression trend without centre or fill",
         [] {
             // Multiplier 1.0 gives bands 1 either side of the flat centre at 100, where the
             // default case above has 2. Dropping show_center also removes the [4,4] dashed centre
             // path.
             auto tool = make_tool<RegressionTrend>({{0, 100}, {20, 100}});
             tool->show_center = false;
             tool->fill = false;
             tool->std_dev_mult = 1.0;
             return tool;
         },
         concat({lines({{0.5, 101.5, 20.5, 101.5}, {0.5, 99.5, 20.5, 99.5}}), dash_reset})},
        {"flat channel: sloped line then flat line",
         [] { return make_tool<FlatTopBottom>({{0, 100}, {20, 120}, {0, 105}}); },
         concat({filled("#2196F333", {{0, 100}, {20, 120}, {20, 105}, {0, 105}}),
                 lines({{0.5, 100.5, 20.5, 120.5}, {0.5, 105.5, 20.5, 105.5}}), dash_reset})},
        {"disjoint channel through four points",
         [] { return make_tool<DisjointChannel>({{0, 100}, {20, 110}, {5, 90}, {30, 80}}); },
         concat({filled("#2196F333", {{0, 100}, {20, 110}, {30, 80}, {5, 90}}),
                 lines({{0.5, 100.5, 20.5, 110.5}, {5.5, 90.5, 30.5, 80.5}}), dash_reset})},
        {"a stroke too short to cut #RRGGBB from gets no fill",
         [] { return make_tool<DisjointChannel>({{0, 100}, {20, 110}, {5, 90}, {30, 80}}, "#abc"); },
         concat({{quoted_call_text("set_stroke_color", "#abc"), "set_stroke_width(2)", "set_line_dash([])",
                  "begin_path()", "move_to(0.5,100.5)", "line_to(20.5,110.5)", "stroke()",
                  "begin_path()", "move_to(5.5,90.5)", "line_to(30.5,80.5)", "stroke()"},
                 dash_reset})},
    };
    // In the flat case the fill follows the sloped line and returns along the flat price 105. The
    // disjoint fill visits the second line in reverse, p4 then p3, to close the polygon. The short
    // "#abc" stroke keeps its lines but loses the fill.
    expect_renders(cases);
}

// At device pixel ratio 2 the snapping offset drops from 0.5 to 0.25, and the dotted style records
// dash [2,2]. The third point gives offset 60 − 20 = 40, so the second line ends at (30, 80).
TEST(ChannelTools, StyleAndDpr) {
    auto tool = make_tool<ParallelChannel>({{10, 20}, {30, 40}, {10, 60}});
    tool->fill = false;
    tool->data_mut().style = PrimitiveLineStyle::dotted;
    RecordingContext context;
    context.device_pixel_ratio = 2;
    tool->render(context, false);
    EXPECT_EQ(context.calls, concat({lines({{10.25, 20.25, 30.25, 40.25}, {10.25, 60.25, 30.25, 80.25}},
                                           "[2,2]"),
                                     dash_reset}));
}

TEST(TranslucentFill, AlphaIsTruncatedAndLimited) {
    struct Case {
        double opacity;
        const char* channel;
        const char* wedge;
    };
    const Case cases[] = {
        {0.2, "#2196F333", "#2196F333"},
        {0.1, "#2196F319", "#2196F319"},
        {0.5, "#2196F37f", "#2196F37F"},
        {1.0, "#2196F3ff", "#2196F3FF"},
        {1.5, "#2196F3ff", "#2196F3FF"},
        {-1.0, "#2196F300", "#2196F300"},
        {std::numeric_limits<double>::quiet_NaN(), "#2196F300", "#2196F300"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.opacity);
        EXPECT_EQ(hex_rgb_fill("#2196F3", c.opacity), c.channel);
        EXPECT_EQ(suffixed_fill("#2196F3", c.opacity), c.wedge);
    }
    // The channel form keeps only "#RRGGBB"; the wedge form keeps the whole text.
    EXPECT_EQ(hex_rgb_fill("#FF000030", 0.2), "#FF000033");
    EXPECT_EQ(suffixed_fill("#FF000030", 0.2), "#FF00003033");
    // Text shorter than seven characters yields no colour at all, which is why the "#abc" render
    // case above draws no fill.
    EXPECT_EQ(hex_rgb_fill("#abc", 0.2), std::nullopt);
    EXPECT_EQ(hex_rgb_fill("#abcde\xC3\xA9", 0.2), std::nullopt);  // cut inside "é"
    // Here the first seven bytes are whole characters, so the trailing non-ASCII text is simply
    // dropped.
    EXPECT_EQ(hex_rgb_fill("#abcdef\xC3\xA9", 0.2), "#abcdef33");
}

TEST(ChannelTools, FactoryPoints) {
    struct Case {
        std::string_view type_id;
        Points given;
        Points expected;
    };
    const Case cases[] = {
        {"parallel_channel", {}, {{0, 0}, {10, 0}, {0, 0}}},
        {"parallel_channel", {{5, 100}}, {{5, 100}, {15, 100}, {5, 105}}},
        {"parallel_channel", {{5, 100}, {9, 120}}, {{5, 100}, {9, 120}, {5, 105}}},
        {"parallel_channel", {{5, 100}, {9, 120}, {1, 90}, {2, 2}}, {{5, 100}, {9, 120}, {5, 90}}},
        {"regression_trend", {}, {{0, 0}, {20, 0}}},
        {"regression_trend", {{5, 100}}, {{5, 100}, {25, 100}}},
        {"regression_trend", {{5, 100}, {9, 120}, {1, 1}}, {{5, 100}, {9, 120}}},
        {"flat_top_bottom", {}, {{0, 100}, {20, 105}, {0, 110}}},
        {"flat_top_bottom", {{2, 200}}, {{2, 200}, {22, 1.05 * 200}, {2, 1.1 * 200}}},
        {"flat_top_bottom", {{2, 200}, {4, 100}}, {{2, 200}, {4, 100}, {2, 1.1 * 200}}},
        {"flat_top_bottom", {{2, 200}, {4, 100}, {9, 50}}, {{2, 200}, {4, 100}, {2, 50}}},
        {"disjoint_channel", {}, {{0, 100}, {20, 105}, {0, 105}, {20, 110}}},
        {"disjoint_channel", {{2, 200}}, {{2, 200}, {22, 210}, {2, 210}, {22, 220}}},
        {"disjoint_channel", {{2, 200}, {4, 100}}, {{2, 200}, {4, 100}, {2, 210}, {4, 110}}},
        {"disjoint_channel", {{2, 200}, {4, 100}, {9, 150}}, {{2, 200}, {4, 100}, {2, 150}, {4, 50}}},
        {"disjoint_channel", {{2, 200}, {4, 100}, {9, 150}, {12, 160}, {0, 0}},
         {{2, 200}, {4, 100}, {9, 150}, {12, 160}}},
    };
    // Every case is created through the global registry with stroke #FF0000, so the checks below
    // also confirm that the colour passed to create reaches the tool data.
    const auto registry = PrimitiveRegistry::global().read();
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.type_id) + " from " + std::to_string(c.given.size()));
        const auto tool = registry->create(c.type_id, c.given, "#FF0000");
        ASSERT_NE(tool, nullptr);
        EXPECT_EQ(tool->points(), c.expected);
        EXPECT_EQ(tool->type_id(), c.type_id);
        EXPECT_EQ(tool->kind(), PrimitiveKind::Channels);
        EXPECT_EQ(tool->data().width, 2.0);
        EXPECT_EQ(tool->data().color, PrimitiveColor::make("#FF0000"));
        // Channel tools carry no Fibonacci levels: the getter is empty, and set_level_configs
        // returns false.
        EXPECT_EQ(tool->level_configs(), std::nullopt);
        EXPECT_FALSE(tool->clone_box()->set_level_configs({FibLevelConfig::make(0.5)}));
    }
}

// The cases fit a Top-only-above-the-mean rule, using the mean of the two sloped prices. Flat 105
// < 110 gives Bottom, 130 > 110 gives Top, and 110 equal to the mean gives Bottom. The empty
// default (flat 110 over a mean of 102.5) is Top, and a NaN price, which compares false, is
// Bottom.
TEST(FlatTopBottom, TypeAndNameFollowTheFlatPrice) {
    auto tool = make_tool<FlatTopBottom>({{0, 100}, {20, 120}, {0, 105}});
    EXPECT_EQ(tool->flat_type, FlatType::Bottom);
    EXPECT_EQ(tool->display_name(), "Flat Bottom");
    tool->set_points(Points{{0, 100}, {20, 120}});  // two pairs keep the flat price
    EXPECT_EQ(tool->flat_price, 105);
    tool->set_points(Points{{0, 100}, {20, 120}, {3, 130}});
    EXPECT_EQ(tool->flat_type, FlatType::Top);
    EXPECT_EQ(tool->display_name(), "Flat Top");
    // The name is written into the shared data as well, which is where the JSON display_name comes
    // from.
    EXPECT_EQ(tool->data().display_name, "Flat Top");
    tool->set_points(Points{{0, 100}, {20, 120}, {3, 110}});  // a tie is Bottom
    EXPECT_EQ(tool->display_name(), "Flat Bottom");
    EXPECT_EQ(make_tool<FlatTopBottom>({})->display_name(), "Flat Top");
    EXPECT_EQ(make_tool<FlatTopBottom>({{0, std::nan("")}})->display_name(), "Flat Bottom");
    // The last set_points left a tie at 110, so the serialised type is Bottom.
    EXPECT_EQ(tool->to_json().find(R"("flat_type":"Bottom",)") != std::string::npos, true);
}

// A single point leaves the parallel, regression and flat tools unchanged. The disjoint channel
// instead takes it as its new first point only. Missing points are rebuilt from the kept offset:
// the parallel offset stays 20 (120 − 100), which gives (1, 70) from (1, 50).
TEST(ChannelTools, SetPointsAndTranslate) {
    auto parallel = make_tool<ParallelChannel>({{0, 100}, {10, 110}, {0, 120}});
    parallel->set_points(Points{{1, 1}});
    EXPECT_EQ(parallel->points(), (Points{{0, 100}, {10, 110}, {0, 120}}));
    parallel->set_points(Points{{1, 50}, {2, 60}});
    EXPECT_EQ(parallel->points(), (Points{{1, 50}, {2, 60}, {1, 70}}));
    // A third point at 40 against a first price of 50 sets offset −10. After translate(2, 5) the
    // third point is recomputed at the first bar, 55 − 10 = 45.
    parallel->set_points(Points{{1, 50}, {2, 60}, {9, 40}});
    EXPECT_EQ(parallel->channel_offset, -10);
    parallel->translate(2, 5);
    EXPECT_EQ(parallel->points(), (Points{{3, 55}, {4, 65}, {3, 45}}));

    auto regression = make_tool<RegressionTrend>({{0, 100}, {10, 110}});
    regression->set_points(Points{{1, 1}});
    EXPECT_EQ(regression->points(), (Points{{0, 100}, {10, 110}}));

    auto flat = make_tool<FlatTopBottom>({{0, 100}, {20, 120}, {0, 105}});
    flat->set_points(Points{{1, 1}});
    EXPECT_EQ(flat->points(), (Points{{0, 100}, {20, 120}, {0, 105}}));
    // translate moves the flat price together with the sloped line: 105 + 10 = 115.
    flat->translate(-1, 10);
    EXPECT_EQ(flat->points(), (Points{{-1, 110}, {19, 130}, {-1, 115}}));

    auto disjoint = make_tool<DisjointChannel>({{0, 100}, {10, 110}, {0, 80}, {10, 90}});
    disjoint->set_points(Points{{1, 1}});
    EXPECT_EQ(disjoint->points(), (Points{{1, 1}, {10, 110}, {0, 80}, {10, 90}}));
    disjoint->set_points(Points{{0, 100}, {10, 110}, {0, 90}});
    EXPECT_EQ(disjoint->points(), (Points{{0, 100}, {10, 110}, {0, 90}, {10, 100}}));
    // An empty list changes nothing, so translate(1, −1) shifts the previous four points.
    disjoint->set_points(Points{});
    disjoint->translate(1, -1);
    EXPECT_EQ(disjoint->points(), (Points{{1, 99}, {11, 109}, {1, 89}, {11, 99}}));
}

// The horizontal parallel channel's midline sits at 220, between 200 and 240. With normal (0, 1),
// Start subtracts d and End adds it. Reversing the drawing direction flips the normal to (0, −1),
// so Start lands at 235. The zero-length case takes normal (0, −1), so End gives 10 − 15 = −5.
TEST(ChannelTools, TextAnchors) {
    // d = 14 × 0.5 + 8 = 15 along the unreversed normal (-dy, dx) / length.
    struct Case {
        const char* name;
        std::function<std::unique_ptr<Primitive>()> tool;
        TextAlign h_align;
        TextAlign v_align;
        double x, y, rotation;
    };
    const Case cases[] = {
        {"parallel: middle line, start above", [] { return make_tool<ParallelChannel>({{100, 200}, {300, 200}, {100, 240}}); },
         TextAlign::Center, TextAlign::Start, 200, 220 - 15, 0},
        {"parallel: end, below", [] { return make_tool<ParallelChannel>({{100, 200}, {300, 200}, {100, 240}}); },
         TextAlign::End, TextAlign::End, 300, 220 + 15, 0},
        {"right-to-left parallel: normal not reversed",
         [] { return make_tool<ParallelChannel>({{300, 200}, {100, 200}, {300, 240}}); },
         TextAlign::Start, TextAlign::Start, 300, 220 + 15, 0},
        {"regression: on the centre line", [] { return make_tool<RegressionTrend>({{0, 0}, {100, 100}}); },
         TextAlign::Center, TextAlign::Center, 50, 50, std::numbers::pi / 4},
        {"regression: start offset along the normal",
         [] { return make_tool<RegressionTrend>({{0, 0}, {100, 100}}); }, TextAlign::Start,
         TextAlign::Start, 15 / std::sqrt(2.0), -15 / std::sqrt(2.0), std::numbers::pi / 4},
        {"flat: between the sloped and the flat line",
         [] { return make_tool<FlatTopBottom>({{0, 100}, {200, 300}, {0, 0}}); }, TextAlign::Center,
         TextAlign::Center, 100, 100, std::numbers::pi / 4},
        {"disjoint: between the two lines at the same fraction",
         [] { return make_tool<DisjointChannel>({{0, 100}, {200, 100}, {50, 300}, {50, 500}}); },
         TextAlign::End, TextAlign::Center, 200, 300, 0},
        {"zero-length line: normal (0, -1)", [] { return make_tool<RegressionTrend>({{10, 10}, {10, 10}}); },
         TextAlign::Center, TextAlign::End, 10, -5, 0},
    };
    RecordingContext context;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto tool = c.tool();
        expect_no_anchor_without_text(*tool, context);
        set_label(*tool, "label", c.h_align, c.v_align);
        // The anchor colour follows the stroke colour, as shown by changing it to #00FF00 after
        // the label is set.
        tool->data_mut().color.stroke = "#00FF00";
        const auto anchor = tool->text_anchor(context);
        ASSERT_TRUE(anchor.has_value());
        EXPECT_EQ(anchor->color, "#00FF00");
        EXPECT_NEAR(anchor->x, c.x, 1e-9);
        EXPECT_NEAR(anchor->y, c.y, 1e-9);
        EXPECT_NEAR(anchor->rotation, c.rotation, 1e-12);
    }
    // Computing anchors must not draw: the shared context records no calls across all the cases.
    EXPECT_TRUE(context.calls.empty());
}

// The first check pins the full default JSON of a flat channel made from no points, key order
// included. The loop then checks each tool's top-level key order and that a clone serialises
// identically.
TEST(ChannelTools, Json) {
    const auto registry = PrimitiveRegistry::global().read();
    EXPECT_EQ(registry->create("flat_top_bottom", {}, "#2196F3")->to_json(),
              R"({"data":{"id":0,"type_id":"flat_top_bottom","display_name":"Flat Top",)"
              R"("color":{"stroke":"#2196F3","fill":null},"width":2.0,"style":"solid","text":null,)"
              R"("locked":false,"visible":true,"z_order":0,"timeframe_visibility":null,)"
              R"("sync_mode":"None","pane_id":null,"window_id":null},"bar1":0.0,"price1":100.0,)"
              R"("bar2":20.0,"price2":105.0,"flat_price":110.0,"flat_type":"Top","fill":true,)"
              R"("fill_opacity":0.2})");

    struct Case {
        std::string_view type_id;
        std::vector<std::string> keys;
    };
    const Case cases[] = {
        {"parallel_channel",
         {"data", "bar1", "price1", "bar2", "price2", "channel_offset", "extend_left",
          "extend_right", "fill", "fill_opacity"}},
        {"regression_trend",
         {"data", "bar1", "price1", "bar2", "price2", "std_dev_mult", "use_upper_deviation",
          "show_center", "fill", "fill_opacity", "extend_right"}},
        {"flat_top_bottom",
         {"data", "bar1", "price1", "bar2", "price2", "flat_price", "flat_type", "fill",
          "fill_opacity"}},
        {"disjoint_channel",
         {"data", "line1_bar1", "line1_price1", "line1_bar2", "line1_price2", "line2_bar1",
          "line2_price1", "line2_bar2", "line2_price2", "fill", "fill_opacity", "extend_right"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.type_id);
        const auto tool = registry->create(c.type_id, Points{{1, 2}, {3, 4}, {5, 6}}, "#2196F3");
        EXPECT_EQ(json_keys(*tool), c.keys);
        EXPECT_EQ(tool->clone_box()->to_json(), tool->to_json());
    }
    // The third point (5, 6) gives channel_offset 6 − 2 = 4; its bar is not stored.
    const auto parallel = make_tool<ParallelChannel>({{1, 2}, {3, 4}, {5, 6}});
    EXPECT_TRUE(parallel->to_json().ends_with(
        R"("bar1":1.0,"price1":2.0,"bar2":3.0,"price2":4.0,"channel_offset":4.0,)"
        R"("extend_left":false,"extend_right":false,"fill":true,"fill_opacity":0.2})"));
}

TEST(ChannelTools, HonourTheToolContract) {
    for (std::string_view type_id :
         {"parallel_channel", "regression_trend", "flat_top_bottom", "disjoint_channel"}) {
        testing::expect_tool_contract(type_id);
    }
}

Bar close_bar(double close) { return Bar{0, close, close, close, close, 1}; }

TEST(RegressionTrend, FitsTheClosesBetweenItsBars) {
    // Closes 1, 3, 2 at bars 4 .. 6: slope 0.5 through (5, 2); residuals
    // −0.5, 1, −0.5, deviation √(1.5 / 3). Bar 7's NaN close and the bars
    // outside the window count for nothing.
    RecordingContext context;
    context.chart_bars = {close_bar(50), close_bar(50), close_bar(50), close_bar(50), close_bar(1),
                          close_bar(3),  close_bar(2),  close_bar(std::nan("")), close_bar(70)};
    // BarWindow{4, 4} covers bars 4 … 7, so the 50s before it and the 70 after it are excluded.
    const auto fit = close_regression(context.chart_bars, BarWindow{4, 4});
    ASSERT_TRUE(fit.has_value());
    EXPECT_DOUBLE_EQ(fit->slope, 0.5);
    EXPECT_DOUBLE_EQ(fit->at(5), 2);
    EXPECT_DOUBLE_EQ(fit->deviation, std::sqrt(0.5));

    // Drawn from bar 7 back to bar 4: the centre runs 3 .. 1.5, the bands
    // 2 deviations (√2) either side; the anchor prices play no part.
    auto tool = make_tool<RegressionTrend>({{7, 500}, {4, 100}});
    // The tool fits the bars between its anchors whatever their order. The centre at bar 7 is 2 +
    // 0.5 × 2 = 3 and at bar 4 it is 1.5; h is the two-deviation half-width.
    tool->render(context, false);
    const double h = 2 * std::sqrt(0.5);
    const Calls fill = filled("#2196F333", {{7, 3 + h}, {4, 1.5 + h}, {4, 1.5 - h}, {7, 3 - h}});
    // Only the leading fill calls are compared; the stroked lines that follow are not checked
    // here.
    EXPECT_EQ(Calls(context.calls.begin(), context.calls.begin() + fill.size()), fill);
    set_label(*tool, "fit", TextAlign::Start, TextAlign::Center);
    const auto anchor = tool->text_anchor(context);
    ASSERT_TRUE(anchor.has_value());
    // Start puts the anchor at the first point, bar 7, where the fitted centre is 3; the anchor
    // price 500 plays no part.
    EXPECT_DOUBLE_EQ(anchor->y, 3);

    // One bar: a flat line at its close with no band.
    const auto single = close_regression(context.chart_bars, BarWindow{5, 1});
    ASSERT_TRUE(single.has_value());
    // With one bar the slope is 0, so at(0) equals that bar's close of 3 even though bar 0 lies
    // outside the window.
    EXPECT_EQ(single->at(0), 3);
    EXPECT_EQ(single->deviation, 0);
    // A window holding only the NaN close has no usable bar and returns no fit.
    EXPECT_FALSE(close_regression(context.chart_bars, BarWindow{7, 1}).has_value());
}

}  // namespace
}  // namespace mirovak
