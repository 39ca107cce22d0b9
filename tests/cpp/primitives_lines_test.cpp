/*
 * Renders the line tools into a RecordingContext and compares the exact recorded call text, then
 * checks text anchors, factory defaults, JSON keys and cloning. Most cases use the default
 * context, where the expectations show bars and prices mapping straight to x and y on an 800 × 600
 * area. One test installs other mappings to show that rendering goes through them. The stroked
 * helper builds the expected calls for plain line tools: stroke set-up, one path per segment, and
 * the dash reset.
 */
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <cmath>
#include <functional>
#include <numbers>
#include <string>
#include <vector>

#include "mirovak/primitives/lines/cross_line.hpp"
#include "mirovak/primitives/lines/extended_line.hpp"
#include "mirovak/primitives/lines/horizontal_line.hpp"
#include "mirovak/primitives/lines/horizontal_ray.hpp"
#include "mirovak/primitives/lines/info_line.hpp"
#include "mirovak/primitives/lines/ray.hpp"
#include "mirovak/primitives/lines/trend_angle.hpp"
#include "mirovak/primitives/lines/trend_line.hpp"
#include "mirovak/primitives/lines/vertical_line.hpp"
#include "mirovak/primitives/registry.hpp"
#include "support/tool_test_helpers.hpp"

namespace mirovak {
namespace {

using namespace testing;

// The stroke set-up, one path per segment, and the dash reset.
Calls stroked(const std::vector<std::array<double, 4>>& list, double width = 2.0,
              const std::string& dash = "[]") {
    // The width and dash go into the set-up, and every segment becomes its own begin_path,
    // move_to, line_to, stroke group.
    return concat({stroke_setup(width, dash), segments(list), dash_reset});
}

// The extension is set after construction, so each case starts from a freshly built trend line
// with the chosen mode.
std::unique_ptr<Primitive> trend(const Points& points, ExtendMode extend) {
    auto tool = make_tool<TrendLine>(points);
    tool->extend = extend;
    return tool;
}

TEST(LineTools, RenderAsExactCallSequences) {
    // At dpr 1, each snapped coordinate is rounded to a whole pixel and then moved by +0.5: 10.2
    // becomes 10.5, and 20.7 becomes 21.5. At dpr 2 it is rounded to half pixels and moved by
    // 0.25: 10.2 becomes 10.25, 100.4 becomes 100.75, and 20.7 becomes 20.75. A dpr of 0 snaps
    // like dpr 1. An extended trend stops at the x edges 0 and 800 even when y leaves the area:
    // slope −1 from (100, 200) reaches y −500 at x 800.
    const RenderCase cases[] = {
        {"trend from one point is a zero-length path", [] { return make_tool<TrendLine>({{10, 20}}); },
         stroked({{10.5, 20.5, 10.5, 20.5}})},
        {"trend snapped at dpr 1", [] { return make_tool<TrendLine>({{10.2, 20.7}, {100.4, 20.7}}); },
         stroked({{10.5, 21.5, 100.5, 21.5}})},
        {"trend snapped at dpr 2", [] { return make_tool<TrendLine>({{10.2, 20.7}, {100.4, 20.7}}); },
         stroked({{10.25, 20.75, 100.75, 20.75}}), 2},
        {"trend with a dpr that is not usable snaps as 1",
         [] { return make_tool<TrendLine>({{10.2, 20.7}, {100.4, 20.7}}); },
         stroked({{10.5, 21.5, 100.5, 21.5}}), 0},
        {"trend extended right", [] { return trend({{100, 200}, {200, 100}}, ExtendMode::Right); },
         stroked({{100.5, 200.5, 800.5, -499.5}})},
        {"trend extended left", [] { return trend({{100, 200}, {200, 100}}, ExtendMode::Left); },
         stroked({{0.5, 300.5, 200.5, 100.5}})},
        {"trend extended both ways", [] { return trend({{100, 200}, {200, 100}}, ExtendMode::Both); },
         stroked({{0.5, 300.5, 800.5, -499.5}})},
        {"vertical pair unextended", [] { return trend({{100, 200}, {100, 100}}, ExtendMode::None); },
         stroked({{100.5, 200.5, 100.5, 100.5}})},
        {"vertical pair upwards extended right runs to the top",
         [] { return trend({{100, 200}, {100, 100}}, ExtendMode::Right); },
         stroked({{100.5, 200.5, 100.5, 0.5}})},
        {"vertical pair upwards extended left runs from the bottom",
         [] { return trend({{100, 200}, {100, 100}}, ExtendMode::Left); },
         stroked({{100.5, 600.5, 100.5, 100.5}})},
        {"vertical pair downwards extended right runs to the bottom",
         [] { return trend({{100, 100}, {100.0005, 200}}, ExtendMode::Right); },
         stroked({{100.5, 100.5, 100.5, 600.5}})},
        {"vertical pair extended both ways spans the height",
         [] { return trend({{100, 100}, {100, 200}}, ExtendMode::Both); },
         stroked({{100.5, 0.5, 100.5, 600.5}})},
        {"coincident points extended right use the long parameter",
         [] { return trend({{100, 100}, {100, 100}}, ExtendMode::Right); },
         stroked({{100.5, 100.5, 800.5, 100.5}})},
        {"ray of zero length points right", [] { return make_tool<Ray>({{100, 100}, {100, 100}}); },
         stroked({{100.5, 100.5, 800.5, 100.5}})},
        {"ray runs past the area", [] { return make_tool<Ray>({{100, 100}, {200, 100}}); },
         stroked({{100.5, 100.5, 1500.5, 100.5}})},
        {"extended line edge to edge", [] { return make_tool<ExtendedLine>({{100, 100}, {200, 150}}); },
         stroked({{0.5, 50.5, 800.5, 450.5}})},
        {"extended line through a vertical pair",
         [] { return make_tool<ExtendedLine>({{100, 300}, {100, 200}}); },
         stroked({{100.5, 600.5, 100.5, 0.5}})},
        {"horizontal line spans the width unsnapped at its ends",
         [] { return make_tool<HorizontalLine>({{7, 55.5}}); }, stroked({{0, 56.5, 800, 56.5}}, 1.0)},
        {"vertical line spans the height", [] { return make_tool<VerticalLine>({{10.2, 5}}); },
         stroked({{10.5, 0, 10.5, 600}}, 1.0)},
        {"horizontal ray to the right edge", [] { return make_tool<HorizontalRay>({{10, 20}}); },
         stroked({{10.5, 20.5, 800, 20.5}})},
        {"cross line: horizontal then vertical", [] { return make_tool<CrossLine>({{10, 20}}); },
         stroked({{0, 20.5, 800, 20.5}, {10.5, 0, 10.5, 600}}, 1.0)},
    };
    expect_renders(cases);
}

// The dash from the style is set before the path and reset after it. Width 3.5 is passed through
// unchanged, and the render flag set to true adds no calls.
TEST(LineTools, StyleDashIsSetFirstAndResetLast) {
    auto tool = make_tool<TrendLine>({{10, 20}, {30, 40}});
    tool->data_mut().style = PrimitiveLineStyle::dashed;
    tool->data_mut().width = 3.5;
    RecordingContext context;
    tool->render(context, true);
    EXPECT_EQ(context.calls, stroked({{10.5, 20.5, 30.5, 40.5}}, 3.5, "[8,4]"));
}

// With these mappings, bar 0 maps to x 5 and price 100 maps to y 400. Both points are then snapped
// by +0.5.
TEST(LineTools, RenderMapsPointsThroughTheContext) {
    RecordingContext context;
    context.x_of_bar = [](double bar) { return (bar + 0.5) * 10; };
    context.y_of_price = [](double price) { return 600 - price * 2; };
    make_tool<Ray>({{0, 100}, {1, 100}})->render(context, false);
    EXPECT_EQ(context.calls, stroked({{5.5, 400.5, 1405.5, 400.5}}));
}

// The price difference is signed with two decimals. The percent is taken against the first price,
// which gives +0.00% when that price is 0. The bar count rounds half away from zero (2.5 becomes
// 3, −2.5 becomes −3) and saturates at the int64 maximum for 1e300. Parts that are switched off
// drop out together with their spaces.
TEST(InfoLine, LabelParts) {
    struct Case {
        Points points;
        bool diff, percent, bars;
        const char* label;
    };
    const Case cases[] = {
        {{{10, 100}, {20, 102.5}}, true, true, true, "+2.50 (+2.50%) 10 bars"},
        {{{10, 0}, {20, 1.5}}, true, true, true, "+1.50 (+0.00%) 10 bars"},
        {{{13, 100}, {10, 99.25}}, true, true, true, "-0.75 (-0.75%) -3 bars"},
        {{{0, 100}, {2.5, 100}}, true, true, true, "+0.00 (+0.00%) 3 bars"},
        {{{0, 100}, {-2.5, 100}}, false, false, true, "-3 bars"},
        {{{0, 100}, {1, 200}}, false, true, false, "(+100.00%)"},
        {{{0, 100}, {1, 200}}, false, false, false, ""},
        {{{0, 1}, {1e300, 2}}, false, false, true, "9223372036854775807 bars"},
    };
    for (const auto& c : cases) {
        InfoLine tool(PrimitiveData{}, {c.points[0], c.points[1]});
        tool.show_price_diff = c.diff;
        tool.show_percent = c.percent;
        tool.show_bars = c.bars;
        EXPECT_EQ(tool.label(), c.label);
    }
}

TEST(InfoLine, DrawsTheSegmentThenTheLabelBox) {
    RecordingContext context;
    make_tool<InfoLine>({{10, 100}, {20, 102.5}})->render(context, false);
    // The segment is snapped as usual (102.5 becomes 103.5), but the label uses the unsnapped
    // midpoint (15, 101.25).
    Calls expected = stroked({{10.5, 100.5, 20.5, 103.5}});
    // The box is 20 px high and starts 10 px above the text centre (91.25). Its width of 144
    // matches the label's 22 bytes at 6 px each plus 12.
    const Calls label{"set_font(\"12px sans-serif\")",
                      "set_fill_color(\"rgba(30, 30, 30, 0.85)\")",
                      call_text("fill_rect", {15 - 144.0 / 2, 91.25, 144, 20}),
                      "set_fill_color(\"#2196F3\")",
                      "set_text_align(Center)",
                      "set_text_baseline(Middle)",
                      "fill_text(\"+2.50 (+2.50%) 10 bars\",15,101.25)"};
    expected.insert(expected.end(), label.begin(), label.end());
    EXPECT_EQ(context.calls, expected);
}

// With every part off the label is empty, so neither the box nor the text is drawn.
TEST(InfoLine, WithoutLabelPartsDrawsOnlyTheSegment) {
    auto tool = make_tool<InfoLine>({{10, 100}, {20, 102.5}});
    auto& info = static_cast<InfoLine&>(*tool);
    info.show_price_diff = info.show_percent = info.show_bars = false;
    RecordingContext context;
    tool->render(context, false);
    EXPECT_EQ(context.calls, stroked({{10.5, 100.5, 20.5, 103.5}}));
}

// The arc radius is 0.3 of the segment length. The dashed reference line runs 1.5 radii to the
// right of the start, and the arc goes from −45° up to the reference line at 0. None of these are
// snapped.
TEST(TrendAngle, RisingDiagonalDrawsSegmentReferenceArcAndLabel) {
    RecordingContext context;
    make_tool<TrendAngle>({{100, 300}, {200, 200}})->render(context, false);
    const double a = std::numbers::pi / 4;
    const double r = 0.3 * std::sqrt(20000.0);
    Calls expected = stroked({{100.5, 300.5, 200.5, 200.5}});
    const Calls rest{"set_line_dash([4,4])",
                     "begin_path()",
                     "move_to(100,300)",
                     call_text("line_to", {100 + 1.5 * r, 300}),
                     "stroke()",
                     "set_line_dash([])",
                     "begin_path()",
                     call_text("arc", {100, 300, r, -a, 0}),
                     "stroke()",
                     "set_font(\"12px sans-serif\")",
                     "set_fill_color(\"#2196F3\")",
                     "set_text_align(Center)",
                     "set_text_baseline(Middle)",
                     // Past the arc's end, below the reference line (half of 6 bytes × 6 px).
                     "fill_text(\"45.0\xC2\xB0\"," + format_number(100 + (r + 4 + 18)) + ",312)"};
    expected.insert(expected.end(), rest.begin(), rest.end());
    EXPECT_EQ(context.calls, expected);
}

// The radius is 0.3 × length, kept between 20 and 60. A length of 100 gives 30, a length of 60
// gives 18, which is raised to 20, and a length of about 424 gives about 127, which is cut to 60.
// Downward segments read as negative angles.
TEST(TrendAngle, LabelAndArcRadius) {
    struct Case {
        Points points;
        const char* label;
        double radius;
    };
    const Case cases[] = {
        {{{0, 300}, {100, 200}}, "45.0\xC2\xB0", 0.3 * std::sqrt(20000.0)},
        {{{0, 300}, {0, 200}}, "90.0\xC2\xB0", 30},
        {{{0, 300}, {0, 400}}, "-90.0\xC2\xB0", 30},
        {{{0, 300}, {60, 300}}, "0.0\xC2\xB0", 20},
        {{{0, 300}, {300, 0}}, "45.0\xC2\xB0", 60},
        {{{0, 300}, {100, 400}}, "-45.0\xC2\xB0", 0.3 * std::sqrt(20000.0)},
    };
    for (const auto& c : cases) {
        RecordingContext context;
        make_tool<TrendAngle>(c.points)->render(context, false);
        // Only the centre and radius are matched here; the angles are checked in the next test.
        const std::string arc_prefix = "arc(0,300," + format_number(c.radius) + ",";
        bool arc_found = false;
        bool label_found = false;
        for (const auto& recorded : context.calls) {
            arc_found |= recorded.rfind(arc_prefix, 0) == 0;
            label_found |= recorded.rfind("fill_text(\"" + std::string(c.label) + "\"", 0) == 0;
        }
        EXPECT_TRUE(arc_found) << c.label << "\n" << context.text();
        EXPECT_TRUE(label_found) << c.label << "\n" << context.text();
    }
}

TEST(TrendAngle, DirectionDecidesSignArcSideAndLabelPlace) {
    // A segment rising 100 px over 100 px to the left reads +45 like the one
    // to the right; its reference line, arc and label lie on the left, the
    // label r + 4 px and half its width (6 px a byte) out. Screen angles grow
    // clockwise, so "up" is negative.
    const double q = std::numbers::pi / 4;
    const double pi = std::numbers::pi;
    const double r = 0.3 * std::sqrt(20000.0);
    struct Case {
        const char* name;
        PrimitivePoint p2;
        const char* label;
        double reference_end;
        double arc_start, arc_end;
        double label_x, label_y;
    };
    const Case cases[] = {
        {"right, up", {200, 200}, "45.0", 100 + 1.5 * r, -q, 0, 100 + (r + 4 + 18), 312},
        {"left, up", {0, 200}, "45.0", 100 - 1.5 * r, pi, pi + q, 100 - (r + 4 + 18), 312},
        {"left, down", {0, 400}, "-45.0", 100 - 1.5 * r, pi - q, pi, 100 - (r + 4 + 21), 288},
        {"right, down", {200, 400}, "-45.0", 100 + 1.5 * r, 0, q, 100 + (r + 4 + 21), 288},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        RecordingContext context;
        make_tool<TrendAngle>({{100, 300}, c.p2})->render(context, false);
        EXPECT_EQ(calls_starting(context.calls, "line_to")[1], call_text("line_to", {c.reference_end, 300}));
        EXPECT_EQ(calls_starting(context.calls, "arc"), (Calls{call_text("arc", {100, 300, r, c.arc_start, c.arc_end})}));
        const std::string label = std::string(c.label) + "\xC2\xB0";
        EXPECT_EQ(calls_starting(context.calls, "fill_text"),
                  (Calls{"fill_text(\"" + label + "\"," + format_number(c.label_x) + "," +
                         format_number(c.label_y) + ")"}));
    }
    // A small angle keeps its label off the arc and the segment: it lies
    // across the reference line from both.
    RecordingContext context;
    // This segment is about 300 px long, so the radius is capped at 60. Its atan(10/300) ≈ 1.9°
    // label is 5 bytes, so its half-width is 15.
    make_tool<TrendAngle>({{100, 300}, {400, 290}})->render(context, false);
    EXPECT_EQ(calls_starting(context.calls, "fill_text"),
              (Calls{"fill_text(\"1.9\xC2\xB0\"," + format_number(100 + (60 + 4 + 15)) + ",312)"}));
}

TEST(TrendAngle, FlagsOffDrawOnlyTheSegment) {
    auto tool = make_tool<TrendAngle>({{100, 300}, {200, 200}});
    static_cast<TrendAngle&>(*tool).show_arc = false;
    static_cast<TrendAngle&>(*tool).show_label = false;
    RecordingContext context;
    tool->render(context, false);
    EXPECT_EQ(context.calls, stroked({{100.5, 300.5, 200.5, 200.5}}));
}

// Each case builds its tool through a function, so every case gets a fresh tool.
struct AnchorCase {
    const char* name;
    std::function<std::unique_ptr<Primitive>()> tool;
    TextAlign h_align;
    TextAlign v_align;
    double x, y, rotation;
};

// The test first confirms there is no anchor without text, then sets a label and compares the
// anchor. The anchor's colour follows the stroke colour.
TEST(LineTools, TextAnchors) {
    // d = 14 × 0.5 + 8 = 15 on an 800 × 600 area.
    const AnchorCase cases[] = {
        {"trend ignores its extension", [] { return trend({{100, 200}, {300, 200}}, ExtendMode::Both); },
         TextAlign::Center, TextAlign::Start, 200, 185, 0},
        {"ray", [] { return make_tool<Ray>({{100, 200}, {300, 200}}); }, TextAlign::End,
         TextAlign::End, 300, 215, 0},
        {"extended line", [] { return make_tool<ExtendedLine>({{100, 200}, {300, 200}}); },
         TextAlign::Start, TextAlign::Center, 100, 200, 0},
        {"info line", [] { return make_tool<InfoLine>({{300, 200}, {100, 200}}); }, TextAlign::Center,
         TextAlign::Start, 200, 185, 0},
        {"trend angle", [] { return make_tool<TrendAngle>({{0, 0}, {0, 100}}); }, TextAlign::Center,
         TextAlign::Start, 15, 50, std::numbers::pi / 2},
        {"horizontal line start", [] { return make_tool<HorizontalLine>({{0, 300}}); }, TextAlign::Start,
         TextAlign::Start, 50, 285, 0},
        {"horizontal line centre", [] { return make_tool<HorizontalLine>({{0, 300}}); },
         TextAlign::Center, TextAlign::Center, 400, 300, 0},
        {"horizontal line end", [] { return make_tool<HorizontalLine>({{0, 300}}); }, TextAlign::End,
         TextAlign::End, 750, 315, 0},
        {"horizontal ray start", [] { return make_tool<HorizontalRay>({{200, 300}}); }, TextAlign::Start,
         TextAlign::End, 250, 315, 0},
        {"horizontal ray centre", [] { return make_tool<HorizontalRay>({{200, 300}}); },
         TextAlign::Center, TextAlign::Start, 500, 285, 0},
        {"horizontal ray end", [] { return make_tool<HorizontalRay>({{200, 300}}); }, TextAlign::End,
         TextAlign::Center, 750, 300, 0},
        {"vertical line start", [] { return make_tool<VerticalLine>({{200, 0}}); }, TextAlign::Start,
         TextAlign::Start, 185, 50, 0},
        {"vertical line centre", [] { return make_tool<VerticalLine>({{200, 0}}); }, TextAlign::Center,
         TextAlign::Center, 200, 300, 0},
        {"vertical line end", [] { return make_tool<VerticalLine>({{200, 0}}); }, TextAlign::End,
         TextAlign::End, 215, 550, 0},
        {"cross line", [] { return make_tool<CrossLine>({{200, 300}}); }, TextAlign::Start,
         TextAlign::End, 185, 315, 0},
        {"cross line centre", [] { return make_tool<CrossLine>({{200, 300}}); }, TextAlign::Center,
         TextAlign::Center, 200, 300, 0},
    };
    RecordingContext context;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto tool = c.tool();
        expect_no_anchor_without_text(*tool, context);
        set_label(*tool, "label", c.h_align, c.v_align);
        tool->data_mut().color.stroke = "#00FF00";
        const auto anchor = tool->text_anchor(context);
        ASSERT_TRUE(anchor.has_value());
        EXPECT_EQ(anchor->color, "#00FF00");
        EXPECT_DOUBLE_EQ(anchor->x, c.x);
        EXPECT_DOUBLE_EQ(anchor->y, c.y);
        EXPECT_DOUBLE_EQ(anchor->rotation, c.rotation);
    }
    // Computing anchors records no drawing calls.
    EXPECT_TRUE(context.calls.empty());
}

TEST(LineTools, FactoryDefaults) {
    struct Case {
        std::string_view type_id;
        double width;
        Points from_none;
        Points from_one;
        Points from_many;
    };
    // Two-point tools fill missing points with zeros, repeat a single point, and drop points past
    // the second. The horizontal line keeps only the price, with the bar set to 0, and the
    // vertical line keeps only the bar, with the price set to 0.
    const Case cases[] = {
        {"trend_line", 2.0, {{0, 0}, {0, 0}}, {{5, 50}, {5, 50}}, {{1, 2}, {3, 4}}},
        {"ray", 2.0, {{0, 0}, {0, 0}}, {{5, 50}, {5, 50}}, {{1, 2}, {3, 4}}},
        {"extended_line", 2.0, {{0, 0}, {0, 0}}, {{5, 50}, {5, 50}}, {{1, 2}, {3, 4}}},
        {"info_line", 2.0, {{0, 0}, {0, 0}}, {{5, 50}, {5, 50}}, {{1, 2}, {3, 4}}},
        {"trend_angle", 2.0, {{0, 0}, {0, 0}}, {{5, 50}, {5, 50}}, {{1, 2}, {3, 4}}},
        {"horizontal_line", 1.0, {{0, 0}}, {{0, 50}}, {{0, 2}}},
        {"vertical_line", 1.0, {{0, 0}}, {{5, 0}}, {{1, 0}}},
        {"horizontal_ray", 2.0, {{0, 0}}, {{5, 50}}, {{1, 2}}},
        {"cross_line", 1.0, {{0, 0}}, {{5, 50}}, {{1, 2}}},
    };
    const auto registry = PrimitiveRegistry::global().read();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.type_id);
        const auto none = registry->create(c.type_id, {}, "#2196F3");
        EXPECT_EQ(none->points(), c.from_none);
        EXPECT_EQ(none->data().width, c.width);
        EXPECT_EQ(none->data().style, PrimitiveLineStyle::solid);
        EXPECT_FALSE(none->data().text.has_value());
        EXPECT_EQ(registry->create(c.type_id, Points{{5, 50}}, "#2196F3")->points(), c.from_one);
        EXPECT_EQ(registry->create(c.type_id, Points{{1, 2}, {3, 4}, {5, 6}}, "#2196F3")->points(),
                  c.from_many);
    }
}

TEST(LineTools, JsonListsDataThenOwnFields) {
    struct Case {
        std::string_view type_id;
        std::vector<std::string> keys;
    };
    const Case cases[] = {
        {"trend_line", {"data", "bar1", "price1", "bar2", "price2", "extend", "show_price_labels"}},
        {"ray", {"data", "bar1", "price1", "bar2", "price2"}},
        {"extended_line", {"data", "bar1", "price1", "bar2", "price2"}},
        {"info_line",
         {"data", "bar1", "price1", "bar2", "price2", "show_price_diff", "show_percent", "show_bars"}},
        {"trend_angle", {"data", "bar1", "price1", "bar2", "price2", "show_arc", "show_label"}},
        {"horizontal_line", {"data", "price", "show_price_label"}},
        {"vertical_line", {"data", "bar_idx", "show_time_label"}},
        {"horizontal_ray", {"data", "bar", "price", "show_price_label"}},
        {"cross_line", {"data", "bar", "price", "show_price_label", "show_bar_label"}},
    };
    // json_keys gives the top-level key order. The registry fills in type_id and display_name for
    // each tool.
    const auto registry = PrimitiveRegistry::global().read();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.type_id);
        const auto tool = registry->create(c.type_id, {}, "#2196F3");
        const auto json = nlohmann::ordered_json::parse(tool->to_json());
        EXPECT_EQ(json_keys(*tool), c.keys);
        EXPECT_EQ(json["data"]["type_id"], c.type_id);
        EXPECT_EQ(json["data"]["display_name"], builtin_display_name(c.type_id));
    }
}

TEST(LineTools, JsonTextOfDefaultTools) {
    const auto registry = PrimitiveRegistry::global().read();
    auto trend_line = registry->create("trend_line", Points{{10, 100.5}, {20, 1e16}}, "#FF0000");
    // 100.5 is written as given, 1e16 is written in exponent form, and the extension mode is
    // written by name.
    EXPECT_EQ(trend_line->to_json(),
              R"({"data":{"id":0,"type_id":"trend_line","display_name":"Trend Line",)"
              R"("color":{"stroke":"#FF0000","fill":null},"width":2.0,"style":"solid","text":null,)"
              R"("locked":false,"visible":true,"z_order":0,"timeframe_visibility":null,)"
              R"("sync_mode":"None","pane_id":null,"window_id":null},"bar1":10.0,"price1":100.5,)"
              R"("bar2":20.0,"price2":1e16,"extend":"None","show_price_labels":false})");
    as<TrendLine>(trend_line).extend = ExtendMode::Left;
    EXPECT_NE(trend_line->to_json().find(R"("extend":"Left",)"), std::string::npos);

    // A default cross line shows both the price label and the bar label.
    const std::string cross = registry->create("cross_line", {}, "#2196F3")->to_json();
    EXPECT_TRUE(cross.ends_with(
        R"("bar":0.0,"price":0.0,"show_price_label":true,"show_bar_label":true})"))
        << cross;
}

TEST(LineTools, CloneKeepsOwnFields) {
    auto tool = trend({{1, 2}, {3, 4}}, ExtendMode::Both);
    as<TrendLine>(tool).show_price_labels = true;
    // After the clone, the original's extension is changed. The copy keeps Both, so the two tools
    // do not share their own fields.
    const auto copy = tool->clone_box();
    EXPECT_EQ(copy->to_json(), tool->to_json());
    as<TrendLine>(tool).extend = ExtendMode::None;
    EXPECT_EQ(static_cast<const TrendLine&>(*copy).extend, ExtendMode::Both);
}

}  // namespace
}  // namespace mirovak
