// Event markers, drawn through a recording context on an 800 × 600 area with
// the identity mapping. Every marker starts with the same pen set-up.
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <functional>
#include <numbers>
#include <set>
#include <string>
#include <vector>

#include "mirovak/primitives/events/breakdown.hpp"
#include "mirovak/primitives/events/crossover.hpp"
#include "mirovak/primitives/events/custom_event.hpp"
#include "mirovak/primitives/events/divergence.hpp"
#include "mirovak/primitives/events/momentum_event.hpp"
#include "mirovak/primitives/events/pattern_match.hpp"
#include "mirovak/primitives/events/trend_event.hpp"
#include "mirovak/primitives/events/volume_event.hpp"
#include "mirovak/primitives/events/zone_event.hpp"
#include "mirovak/primitives/registry.hpp"
#include "support/tool_test_helpers.hpp"

namespace mirovak {
namespace {

using namespace testing;

// Builds the tool from its points through make_tool, then lets the caller set fields on it before
// returning it. This lets a render case start from non-default settings without a separate helper
// for each case.
template <typename Tool>
std::unique_ptr<Tool> make_with(const Points& points, const std::function<void(Tool&)>& change) {
    auto tool = make_tool<Tool>(points);
    change(*tool);
    return tool;
}

// Expected opening calls shared by every marker. Stroke and fill both take the default colour
// #2196F3, and the dash is reset to solid. The stroke width follows the tool's width: 2 by
// default, 1 for zones, 3 where a case sets line_width.
Calls pen(double width = 2) {
    return {quoted_call_text("set_stroke_color", "#2196F3"),
            quoted_call_text("set_fill_color", "#2196F3"), call_text("set_stroke_width", {width}),
            "set_line_dash([])"};
}

// Expected calls for one full circle: a fresh path, an arc from 0 to two_pi, then the paint call.
// The paint call is fill() unless a case passes "stroke()" for an outline.
Calls dot(double x, double y, double radius, const char* paint = "fill()") {
    return {"begin_path()", call_text("arc", {x, y, radius, 0, two_pi}), paint};
}

// Checks what the registry factory builds from zero, one, two or more points for each marker type,
// plus the shared kind, name, width and colour.
TEST(EventMarkers, FactoryDefaults) {
    struct Case {
        std::string_view type_id;
        std::string_view display_name;
        double width;
        Points given;
        Points expected;
    };
    // Single-point markers keep only the first point given and fall back to (0, 0). Divergence
    // adds a second point 10 bars later at the same price, so (5, 50) becomes (5, 50), (15, 50).
    // zone_event adds one 10 bars later and 10 lower, so (5, 50) becomes (5, 50), (15, 40), and
    // with no points it starts at (0, 100).
    const Case cases[] = {
        {"crossover", "Crossover", 2, {}, {{0, 0}}},
        {"crossover", "Crossover", 2, {{5, 50}, {6, 60}}, {{5, 50}}},
        {"divergence", "Divergence", 2, {}, {{0, 0}, {10, 0}}},
        {"divergence", "Divergence", 2, {{5, 50}}, {{5, 50}, {15, 50}}},
        {"divergence", "Divergence", 2, {{5, 50}, {6, 60}}, {{5, 50}, {6, 60}}},
        {"breakdown", "Breakdown", 2, {{5, 50}}, {{5, 50}}},
        {"momentum_event", "Momentum Shift", 2, {{5, 50}}, {{5, 50}}},
        {"trend_event", "Reversal", 2, {}, {{0, 0}}},
        {"volume_event", "Volume Spike", 2, {{5, 50}}, {{5, 50}}},
        {"zone_event", "Supply Zone", 1, {}, {{0, 100}, {10, 90}}},
        {"zone_event", "Supply Zone", 1, {{5, 50}}, {{5, 50}, {15, 40}}},
        {"zone_event", "Supply Zone", 1, {{5, 50}, {8, 45}}, {{5, 50}, {8, 45}}},
        {"pattern_match", "Custom Pattern", 2, {{30, 50}}, {{30, 50}}},
        {"custom_event", "custom", 2, {{5, 50}}, {{5, 50}}},
    };
    for (const auto& c : cases) {
        // The trace names the type and the number of points given, e.g. "zone_event from 1", so a
        // failing row can be told apart from the other rows of the same type.
        SCOPED_TRACE(std::string(c.type_id) + " from " + std::to_string(c.given.size()));
        const auto tool = create_tool(c.type_id, c.given);
        // Stops this case before the checks below would dereference a null tool.
        ASSERT_NE(tool, nullptr);
        EXPECT_EQ(tool->points(), c.expected);
        EXPECT_EQ(tool->kind(), PrimitiveKind::Events);
        EXPECT_EQ(tool->display_name(), c.display_name);
        EXPECT_EQ(tool->data().width, c.width);
        EXPECT_EQ(tool->data().color, PrimitiveColor::make("#2196F3"));
    }
    // A pattern match at bar 30 spans from bar 10 to bar 30: the start is 20 bars before the point
    // and the end is the point itself.
    const auto pattern = create_tool("pattern_match", Points{{30, 50}});
    const auto json = nlohmann::json::parse(pattern->to_json());
    EXPECT_EQ(json["start_bar"], 10.0);
    EXPECT_EQ(json["end_bar"], 30.0);
    // A breakdown's level price is taken from its point's price, 50 here.
    EXPECT_EQ(nlohmann::json::parse(create_tool("breakdown", Points{{5, 50}})->to_json())["level_price"],
              50.0);
}

// Every coordinate expected below is the mapped value plus 0.5, so bar 100 draws at 100.5. The
// crossover's X arms reach 8 px each way (92.5 to 108.5) around a dot of radius 3.
TEST(EventMarkers, RenderAsExactCallSequences) {
    const RenderCase cases[] = {
        {"crossover: X and centre dot", [] { return make_tool<Crossover>({{100, 200}}); },
         concat({pen(),
                 {"begin_path()", "move_to(92.5,192.5)", "line_to(108.5,208.5)",
                  "move_to(108.5,192.5)", "line_to(92.5,208.5)", "stroke()"},
                 dot(100.5, 200.5, 3)})},
        {"regular bullish divergence: dashed line, dots, arrow up",
         [] { return make_tool<Divergence>({{100, 300}, {200, 250}}); },
         concat({pen(), {"save()", list_call_text("set_line_dash", {6, 4}), "begin_path()",
                         "move_to(100.5,300.5)", "line_to(200.5,250.5)", "stroke()", "restore()"},
                 dot(100.5, 300.5, 4), dot(200.5, 250.5, 4),
                 polygon({{196.5, 244.5}, {204.5, 244.5}, {200.5, 236.5}})})},
        {"hidden bearish divergence: short dashes, arrow down",
         [] {
             // Switching to hidden bearish changes the dash from 6,4 to 4,2 and turns the arrow
             // down. Its tip is 14 px below point 2 (264.5), where the bullish one is 14 px above
             // (236.5). line_width 3 shows up as the pen width.
             return make_with<Divergence>({{100, 300}, {200, 250}}, [](Divergence& tool) {
                 tool.divergence_type = DivergenceType::hidden_bearish;
                 tool.line_width = 3;
             });
         },
         concat({pen(3), {"save()", list_call_text("set_line_dash", {4, 2}), "begin_path()",
                          "move_to(100.5,300.5)", "line_to(200.5,250.5)", "stroke()", "restore()"},
                 dot(100.5, 300.5, 4), dot(200.5, 250.5, 4),
                 polygon({{196.5, 256.5}, {204.5, 256.5}, {200.5, 264.5}})})},
        {"breakdown with the level above points down",
         [] {
             return make_with<Breakdown>({{100, 200}}, [](Breakdown& tool) { tool.level_price = 220; });
         },
         concat({pen(), {"save()", list_call_text("set_line_dash", {4, 4}), "begin_path()",
                         "move_to(68.5,220.5)", "line_to(132.5,220.5)", "stroke()", "restore()"},
                 polygon({{95.5, 200.5}, {105.5, 200.5}, {100.5, 208.5}}),
                 {"set_line_dash([])", "begin_path()", "move_to(100.5,220.5)",
                  "line_to(100.5,200.5)", "stroke()"}})},
        {"zone broken at strength 1: faint fill, dashed outline",
         [] {
             // A broken zone fills at alpha 0.2 and draws its outline dashed at 0.5, then restores
             // alpha to 1.
             return make_with<ZoneEvent>({{100, 200}, {150, 250}},
                                         [](ZoneEvent& tool) { tool.action = ZoneAction::broken; });
         },
         concat({pen(1), {"set_global_alpha(0.2)", "fill_rect(100.5,200.5,50,50)",
                          "set_global_alpha(0.5)", "save()", list_call_text("set_line_dash", {4, 4}),
                          "stroke_rect(100.5,200.5,50,50)", "restore()", "set_global_alpha(1)"}})},
        {"zone tested twelve times at half strength: badge",
         [] {
             // The points are given with the larger corner first, yet the rect still starts at
             // (100.5, 200.5) with a positive 50 by 50 size. At strength 0.5 the fill alpha is
             // 0.25 and the outline 0.55, which is 0.3 more. A count of 12 adds a badge of radius
             // 8 with white 10 px text.
             return make_with<ZoneEvent>({{150, 250}, {100, 200}}, [](ZoneEvent& tool) {
                 tool.action = ZoneAction::tested;
                 tool.strength = 0.5;
                 tool.test_count = 12;
             });
         },
         concat({pen(1), {"set_global_alpha(0.25)", "fill_rect(100.5,200.5,50,50)",
                          "set_global_alpha(0.55)", "stroke_rect(100.5,200.5,50,50)",
                          "set_global_alpha(1)"},
                 dot(139.5, 213.5, 8),
                 {quoted_call_text("set_fill_color", "#FFFFFF"),
                  quoted_call_text("set_font", "10px sans-serif"),
                  "fill_text(\"12\",132.5,215.5)"}})},
        {"zone tested 123 times: the badge grows to hold three digits",
         [] {
             // With the strength left at its default, the fill alpha is 0.5 and the outline 0.8,
             // against 0.25 and 0.55 at strength 0.5 in the case above.
             return make_with<ZoneEvent>({{150, 250}, {100, 200}}, [](ZoneEvent& tool) {
                 tool.action = ZoneAction::tested;
                 tool.test_count = 123;
             });
         },
         // Radius 9 + 2, 4 px inside the corner (150.5, 200.5); the text 18 px wide, centred.
         concat({pen(1), {"set_global_alpha(0.5)", "fill_rect(100.5,200.5,50,50)",
                          call_text("set_global_alpha", {0.5 + 0.3}), "stroke_rect(100.5,200.5,50,50)",
                          "set_global_alpha(1)"},
                 dot(136.5, 216.5, 11),
                 {quoted_call_text("set_fill_color", "#FFFFFF"),
                  quoted_call_text("set_font", "10px sans-serif"),
                  "fill_text(\"123\",126.5,218.5)"}})},
        {"pattern match: badge with a white dot for doji",
         [] {
             // The box is 24 by 16, centred on the point (88.5 = 100.5 − 12, 192.5 = 200.5 − 8).
             // Confidence 0.5 gives it alpha 0.75, where the default confidence in the next case
             // gives 1. A doji's glyph is a white dot of radius 3.
             return make_with<PatternMatch>({{100, 200}}, [](PatternMatch& tool) {
                 tool.pattern_type = PatternType::doji;
                 tool.confidence = 0.5;
             });
         },
         concat({pen(), {"set_global_alpha(0.75)", "fill_rect(88.5,192.5,24,16)",
                         quoted_call_text("set_fill_color", "#FFFFFF"), "set_global_alpha(1)"},
                 dot(100.5, 200.5, 3)})},
        {"pattern match: hammer points up",
         [] {
             // The hammer glyph is a triangle with its tip 4 px above the point and its base 2 px
             // below.
             return make_with<PatternMatch>(
                 {{100, 200}}, [](PatternMatch& tool) { tool.pattern_type = PatternType::hammer; });
         },
         concat({pen(), {"set_global_alpha(1)", "fill_rect(88.5,192.5,24,16)",
                         quoted_call_text("set_fill_color", "#FFFFFF"), "set_global_alpha(1)"},
                 polygon({{96.5, 202.5}, {104.5, 202.5}, {100.5, 196.5}})})},
        {"trend break of structure: box sized by its label",
         [] {
             // The box width follows the label: 26 px for "BoS", centred on the point (87.5 =
             // 100.5 − 13), with the text inside in white. The tick runs 7 px either side of the
             // point.
             return make_with<TrendEvent>(
                 {{100, 200}}, [](TrendEvent& tool) { tool.event_type = TrendEventType::bo_s; });
         },
         concat({pen(), {"begin_path()", "move_to(93.5,200.5)", "line_to(107.5,200.5)", "stroke()",
                         "fill_rect(87.5,182.5,26,14)", quoted_call_text("set_fill_color", "#FFFFFF"),
                         quoted_call_text("set_font", "10px sans-serif"),
                         "fill_text(\"BoS\",92.5,192)"}})},
        {"trend higher high: tick, stem up, label above",
         [] {
             // A higher high adds a 7 px stem up from the tick and writes its label in the marker
             // colour with a 9 px font, above the stem's top.
             return make_with<TrendEvent>(
                 {{100, 200}}, [](TrendEvent& tool) { tool.event_type = TrendEventType::higher_high; });
         },
         concat({pen(), {"begin_path()", "move_to(93.5,200.5)", "line_to(107.5,200.5)",
                         "move_to(100.5,200.5)", "line_to(100.5,193.5)", "stroke()",
                         quoted_call_text("set_fill_color", "#2196F3"),
                         quoted_call_text("set_font", "9px sans-serif"),
                         "fill_text(\"HH\",94,189)"}})},
        {"volume spike: three bars on the glyph's bottom", [] { return make_tool<VolumeEvent>({{100, 200}}); },
         concat({pen(), {"fill_rect(93.5,200.5,3.5,7)", "fill_rect(97.5,193.5,3.5,14)",
                         call_text("fill_rect", {101.5, 197.5, 3.5, 0.7 * 14})}})},
        {"custom event with a path style is a circle outline",
         [] {
             // Whatever the path data holds, the path style draws only an outline circle of radius
             // 8 around the point.
             return make_with<CustomEvent>({{100, 200}}, [](CustomEvent& tool) {
                 tool.style = custom_event_style::Path{"M 0 0 L 10 10"};
             });
         },
         concat({pen(), dot(100.5, 200.5, 8, "stroke()")})},
        {"custom event badge",
         [] {
             // The badge box is 33 by 18 around the point for "NEW", with white 11 px text.
             return make_with<CustomEvent>({{100, 200}}, [](CustomEvent& tool) {
                 tool.style = custom_event_style::Badge{"NEW"};
             });
         },
         concat({pen(), {"fill_rect(84.5,191.5,33,18)", quoted_call_text("set_fill_color", "#FFFFFF"),
                         quoted_call_text("set_font", "11px sans-serif"),
                         "fill_text(\"NEW\",91,204)"}})},
        {"custom event icon uses its size as the font",
         [] {
             // The icon's font size is the tool's size, and the text sits a third of that size
             // left of and below the point. Its position gets no 0.5 offset, e.g. x = 99 − 12.5 /
             // 3.
             return make_with<CustomEvent>({{99, 201}}, [](CustomEvent& tool) {
                 tool.style = custom_event_style::Icon{"!"};
                 tool.size = 12.5;
             });
         },
         concat({pen(), {quoted_call_text("set_font", "12.5px sans-serif"),
                         "fill_text(\"!\"," + testing::format_number(99 - 12.5 / 3) + "," +
                             testing::format_number(201 + 12.5 / 3) + ")"}})},
    };
    expect_renders(cases);
}

// Renders a Label style once with and once without its background box, then checks the last fill
// colour set, which is the one the text uses.
TEST(EventMarkers, CustomLabelWithoutBoxTakesTheThemeTextColour) {
    // On its box the label stays white; on the chart's background it takes
    // the theme's text colour, which a light theme makes dark.
    for (const bool background : {true, false}) {
        SCOPED_TRACE(background);
        RecordingContext context;
        // Gives the recording context a dark text colour so the test can tell the theme colour
        // apart from the box's white.
        context.theme_text_color = "#131722";
        make_with<CustomEvent>({{100, 200}}, [&](CustomEvent& tool) {
            tool.style = custom_event_style::Label{"up", background};
        })->render(context, false);
        // Keeps only the fill-colour calls. The pen's fill colour comes first, so the last one
        // decides the label's colour.
        const Calls fills = calls_starting(context.calls, "set_fill_color");
        EXPECT_EQ(fills.back(), quoted_call_text("set_fill_color", background ? "#FFFFFF" : "#131722"));
    }
}

// Walks every momentum event type from 0 up to custom, so the enumeration must stay contiguous for
// the loop to reach each one.
TEST(EventMarkers, MomentumGlyphsAreDrawnAtTheirStrength) {
    for (int value = 0; value <= static_cast<int>(MomentumEventType::custom); ++value) {
        auto tool = make_tool<MomentumEvent>({{100, 200}});
        tool->event_type = static_cast<MomentumEventType>(value);
        tool->strength = 0.2;
        const Calls calls = rendered(*tool);
        SCOPED_TRACE(momentum_event_info(tool->event_type).name);
        // Index 4 is the first call after the four pen calls; strength 0.2 gives alpha 0.6 there.
        // Each glyph must also end by restoring alpha 1 and draw something in between.
        EXPECT_EQ(calls[4], "set_global_alpha(0.6)");
        EXPECT_EQ(calls.back(), "set_global_alpha(1)");
        EXPECT_GT(calls.size(), 6u);
    }
    // The default oversold glyph at full strength: a faint band 28 wide and 14/3 high at alpha
    // 0.3, then a triangle with its tip 7 px above the point and its base 7 px below.
    auto oversold = make_tool<MomentumEvent>({{100, 200}});
    oversold->event_type = MomentumEventType::oversold;
    EXPECT_EQ(rendered(*oversold),
              concat({pen(), {"set_global_alpha(1)", "set_global_alpha(0.3)",
                              call_text("fill_rect", {86.5, 198.5, 28, 14.0 / 3}),
                              "set_global_alpha(1)"},
                      polygon({{95.5, 207.5}, {105.5, 207.5}, {100.5, 193.5}}),
                      {"set_global_alpha(1)"}}));
}

// Sets a text with a given vertical alignment on each marker and checks where its anchor lands. A
// marker without text must give no anchor.
TEST(EventMarkers, TextAnchors) {
    struct Case {
        const char* name;
        std::function<std::unique_ptr<Primitive>()> tool;
        TextAlign v_align;
        double x, y;
    };
    // Font size 14: half of it is 7.
    const Case cases[] = {
        {"crossover above", [] { return make_tool<Crossover>({{100, 200}}); }, TextAlign::Start, 100, 177},
        {"crossover centred", [] { return make_tool<Crossover>({{100, 200}}); }, TextAlign::Center, 100, 200},
        {"breakdown below", [] { return make_tool<Breakdown>({{100, 200}}); }, TextAlign::End, 100, 223},
        {"bullish divergence above point 2",
         [] { return make_tool<Divergence>({{10, 10}, {100, 200}}); }, TextAlign::Start, 100, 173},
        {"bearish divergence below point 2",
         [] {
             return make_with<Divergence>({{10, 10}, {100, 200}}, [](Divergence& tool) {
                 tool.divergence_type = DivergenceType::regular_bearish;
             });
         },
         TextAlign::Start, 100, 227},
        {"momentum shift above", [] { return make_tool<MomentumEvent>({{100, 200}}); }, TextAlign::End,
         100, 172},
        {"momentum building below",
         [] {
             return make_with<MomentumEvent>({{100, 200}}, [](MomentumEvent& tool) {
                 tool.event_type = MomentumEventType::building;
             });
         },
         TextAlign::Start, 100, 228},
        {"trend reversal above", [] { return make_tool<TrendEvent>({{100, 200}}); }, TextAlign::Start,
         100, 172},
        {"trend higher high below",
         [] {
             return make_with<TrendEvent>({{100, 200}}, [](TrendEvent& tool) {
                 tool.event_type = TrendEventType::higher_high;
             });
         },
         TextAlign::Start, 100, 228},
        {"volume above", [] { return make_tool<VolumeEvent>({{100, 200}}); }, TextAlign::End, 100, 179},
        {"custom above", [] { return make_tool<CustomEvent>({{100, 200}}); }, TextAlign::End, 100, 177},
        {"zone at its left edge and middle price",
         [] { return make_tool<ZoneEvent>({{150, 300}, {100, 200}}); }, TextAlign::Start, 155, 250},
        {"neutral pattern above", [] { return make_tool<PatternMatch>({{100, 200}}); }, TextAlign::End,
         100, 177},
        {"bullish pattern below",
         [] {
             return make_with<PatternMatch>({{100, 200}}, [](PatternMatch& tool) {
                 tool.pattern_type = PatternType::double_bottom;
             });
         },
         TextAlign::Start, 100, 223},
    };
    // One recording context serves all cases, since the anchor only reads from it.
    RecordingContext context;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto tool = c.tool();
        // Before any text is set, the tool must report no anchor.
        expect_no_anchor_without_text(*tool, context);
        tool->data_mut().text = PrimitiveText::make("event");
        tool->data_mut().text->v_align = c.v_align;
        // Crossover above sits 23 px over the point (177) and breakdown below sits 23 px under it
        // (223). A bearish divergence moves below point 2 (227), where the bullish one stays above
        // (173).
        EXPECT_EQ(tool->text_anchor(context), TextAnchor::make("#2196F3", c.x, c.y));
    }
}

// Checks, type by type, whether moving and replacing points carries the derived fields along or
// leaves them alone.
TEST(EventMarkers, PointsAndMoves) {
    auto breakdown = make_tool<Breakdown>({{5, 50}});
    breakdown->translate(2, 10);
    EXPECT_EQ(breakdown->points(), (Points{{7, 60}}));
    EXPECT_EQ(breakdown->level_price, 50);  // the broken level stays

    auto pattern = make_tool<PatternMatch>({{30, 50}});
    pattern->translate(2, 10);
    EXPECT_EQ(pattern->points(), (Points{{32, 60}}));
    // Translating a pattern match shifts its bar span by the same 2 bars: 10 and 30 become 12 and
    // 32.
    EXPECT_EQ(pattern->start_bar, 12);
    EXPECT_EQ(pattern->end_bar, 32);

    auto zone = make_tool<ZoneEvent>({});
    // Given a single point, the zone keeps its previous second corner (10, 90) rather than
    // deriving a new one from the point.
    zone->set_points(Points{{3, 120}});
    EXPECT_EQ(zone->points(), (Points{{3, 120}, {10, 90}}));
    zone->translate(1, 1);
    EXPECT_EQ(zone->points(), (Points{{4, 121}, {11, 91}}));

    auto crossover = make_tool<Crossover>({{1, 2}});
    // An empty list leaves the point unchanged, and of two points only the first is used.
    crossover->set_points(Points{});
    EXPECT_EQ(crossover->points(), (Points{{1, 2}}));
    crossover->set_points(Points{{3, 4}, {5, 6}});
    EXPECT_EQ(crossover->points(), (Points{{3, 4}}));
}

// Pins the whole JSON text of a default custom event: the shared data block first, then the
// event's own fields, with a filled circle as the default style.
TEST(EventMarkers, JsonText) {
    EXPECT_EQ(create_tool("custom_event", Points{{5, 50}})->to_json(),
              R"({"data":{"id":0,"type_id":"custom_event","display_name":"custom",)"
              R"("color":{"stroke":"#2196F3","fill":null},"width":2.0,"style":"solid","text":null,)"
              R"("locked":false,"visible":true,"z_order":0,"timeframe_visibility":null,)"
              R"("sync_mode":"None","pane_id":null,"window_id":null},)"
              R"("bar":5.0,"price":50.0,"event_type":"custom","style":{"circle":{"filled":true}},)"
              R"("size":16.0,"metadata":"","source":"","priority":5})");

    struct StyleCase {
        CustomEventStyle style;
        const char* json;
    };
    namespace style = custom_event_style;
    // Unit styles such as cross and plus serialize as a bare string, and the others as an object
    // keyed by the style's name. Quotes inside a label are escaped.
    const StyleCase styles[] = {
        {style::Square{false}, R"({"square":{"filled":false}})"},
        {style::Diamond{}, R"({"diamond":{}})"},
        {style::Triangle{false, true}, R"({"triangle":{"up":false,"filled":true}})"},
        {style::Star{7}, R"({"star":{"points":7}})"},
        {style::Cross{}, R"("cross")"},
        {style::Plus{}, R"("plus")"},
        {style::Arrow{true}, R"({"arrow":{"up":true}})"},
        {style::Icon{"\xE2\x9A\xA1"}, "{\"icon\":{\"icon\":\"\xE2\x9A\xA1\"}}"},
        {style::Label{"Hi \"x\"", false}, R"({"label":{"text":"Hi \"x\"","background":false}})"},
        {style::Badge{"B"}, R"({"badge":{"text":"B"}})"},
        {style::Path{"M0 0"}, R"({"path":{"path_data":"M0 0"}})"},
    };
    for (const auto& c : styles) {
        auto tool = make_tool<CustomEvent>({});
        tool->style = c.style;
        const std::string json = tool->to_json();
        // rfind is needed because the shared data block holds an earlier "style" key ("solid"). 9
        // is the length of ,"style": so start points at the event style's value.
        const auto start = json.rfind(",\"style\":") + 9;
        // The value runs up to the ,"size" key that follows the event's style.
        EXPECT_EQ(json.substr(start, json.find(",\"size\"") - start), c.json);
    }

    const JsonKeysCase cases[] = {
        {"crossover", {"data", "bar", "price", "crossover_type", "direction", "size", "indicator_name"}},
        {"divergence",
         {"data", "bar1", "price1", "bar2", "price2", "indicator_value1", "indicator_value2",
          "divergence_type", "line_width", "indicator_name"}},
        {"breakdown", {"data", "bar", "price", "level_price", "breakdown_type", "size", "level_name"}},
        {"momentum_event",
         {"data", "bar", "price", "event_type", "size", "indicator_value", "indicator_name", "strength"}},
        {"trend_event", {"data", "bar", "price", "event_type", "size", "is_bullish_context"}},
        {"volume_event", {"data", "bar", "price", "volume", "avg_volume", "event_type", "size"}},
        {"zone_event",
         {"data", "bar1", "bar2", "price_high", "price_low", "zone_type", "action", "strength",
          "test_count"}},
        {"pattern_match",
         {"data", "bar", "price", "start_bar", "end_bar", "pattern_type", "confidence", "size"}},
    };
    expect_json_keys(cases);
    // Parses the JSON of a tool built from no points, so each check below reads a factory default.
    const auto defaults = [](std::string_view type_id) {
        return nlohmann::json::parse(create_tool(type_id, {})->to_json());
    };
    EXPECT_EQ(defaults("crossover")["crossover_type"], "moving_average");
    EXPECT_EQ(defaults("crossover")["direction"], "bullish");
    EXPECT_EQ(defaults("divergence")["divergence_type"], "regular_bullish");
    EXPECT_EQ(defaults("breakdown")["breakdown_type"], "support_break");
    EXPECT_EQ(defaults("momentum_event")["event_type"], "shift");
    EXPECT_EQ(defaults("trend_event")["event_type"], "reversal");
    EXPECT_EQ(defaults("volume_event")["event_type"], "spike");
    EXPECT_EQ(defaults("volume_event")["volume"], 1000.0);
    EXPECT_EQ(defaults("zone_event")["zone_type"], "supply");
    EXPECT_EQ(defaults("zone_event")["action"], "active");
    EXPECT_EQ(defaults("zone_event")["test_count"], 0);
    EXPECT_EQ(defaults("pattern_match")["pattern_type"], "custom");
}

TEST(EventMarkers, EnumerationTables) {
    std::set<std::string_view> patterns;
    int bullish = 0, bearish = 0;
    // Walks every pattern type up to custom, collecting names and tallying groups. Each comparison
    // adds 0 or 1 to its counter on the next lines.
    for (int value = 0; value <= static_cast<int>(PatternType::custom); ++value) {
        const PatternInfo& info = pattern_info(static_cast<PatternType>(value));
        patterns.insert(info.name);
        bullish += info.group == PatternGroup::bullish;
        bearish += info.group == PatternGroup::bearish;
    }
    // The set keeps each name once, so this counts distinct names.
    EXPECT_EQ(patterns.size(), 41u);
    EXPECT_EQ(bullish, 12);
    EXPECT_EQ(bearish, 12);
    EXPECT_EQ(pattern_info(PatternType::tweezer_bottom).group, PatternGroup::bullish);
    EXPECT_EQ(trend_event_info(TrendEventType::c_ho_c_h).short_label, "CHoCH");
    EXPECT_EQ(trend_event_info(TrendEventType::custom).short_label, "?");
    EXPECT_EQ(zone_type_name(ZoneType::volume_v_a_l), "volume_v_a_l");
    EXPECT_EQ(volume_event_info(VolumeEventType::no_supply).name, "no_supply");
    EXPECT_EQ(breakdown_type_name(BreakdownType::consolidation_break), "consolidation_break");
    // A value outside the enumeration reads as its last entry rather than out of bounds.
    EXPECT_EQ(crossover_type_name(static_cast<CrossoverType>(99)), "custom");
    EXPECT_EQ(zone_action_info(static_cast<ZoneAction>(99)).name, "active");
}

}  // namespace
}  // namespace mirovak
