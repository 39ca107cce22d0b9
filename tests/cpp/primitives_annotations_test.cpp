/*
 * Tests the annotation drawing tools, each built by type id through create_tool. The tests cover
 * the shared tool contract, factory defaults for width, label and points, and exact canvas call
 * sequences captured by RecordingContext. They also cover the label text of the price tools,
 * clipping of table cells, text anchor placement, and JSON key order and values. Most tests build
 * a tool at a known point and adjust it through as<T> or data_mut. They then compare what it
 * renders or anchors against values worked out from a 14 px font, with pixel coordinates rounded
 * and shifted by 0.5.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "mirovak/primitives/annotations/anchored_text.hpp"
#include "mirovak/primitives/annotations/callout.hpp"
#include "mirovak/primitives/annotations/comment.hpp"
#include "mirovak/primitives/annotations/flag.hpp"
#include "mirovak/primitives/annotations/note.hpp"
#include "mirovak/primitives/annotations/price_label.hpp"
#include "mirovak/primitives/annotations/price_note.hpp"
#include "mirovak/primitives/annotations/sign.hpp"
#include "mirovak/primitives/annotations/signpost.hpp"
#include "mirovak/primitives/annotations/table.hpp"
#include "mirovak/primitives/annotations/text.hpp"
#include "support/tool_contract.hpp"
#include "support/tool_test_helpers.hpp"

namespace mirovak {
namespace {

using namespace testing;

// Every type id in this list goes through expect_tool_contract in the first test below.
constexpr std::string_view annotation_types[] = {"text", "anchored_text", "note", "price_note", "signpost",
                                                 "callout", "comment", "price_label", "sign", "flag", "table"};

// Blue fill and stroke at width 1, emitted before the paths of the note, comment and signpost in
// the render cases.
const Calls marker_setup{"set_fill_color(\"#2196F3\")", "set_stroke_color(\"#2196F3\")", "set_stroke_width(1)"};

TEST(AnnotationTools, HonourTheToolContract) {
    for (std::string_view type_id : annotation_types) expect_tool_contract(type_id);
}

TEST(AnnotationTools, FactoryDefaults) {
    // A nullopt label means the factory leaves data().text unset; an empty string (price_label)
    // means text is present but empty.
    struct Case {
        std::string_view type_id;
        double width;
        std::optional<std::string> label;
    };
    const Case cases[] = {
        {"text", 1, "Text"},          {"anchored_text", 1, "Anchored Text"}, {"note", 1, "Note"},
        {"price_note", 1, "Price Note"}, {"signpost", 1, "Signpost"},       {"callout", 1, "Callout"},
        {"comment", 1, "Comment"},    {"price_label", 1, ""},                {"sign", 2, std::nullopt},
        {"flag", 2, "Flag"},          {"table", 1, std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.type_id);
        // Two points are given on purpose: single-point tools must keep only the first, while the
        // callout keeps both.
        const auto tool = create_tool(c.type_id, {{5, 100}, {9, 9}});
        EXPECT_EQ(tool->data().width, c.width);
        ASSERT_EQ(tool->data().text.has_value(), c.label.has_value());
        if (c.label) {
            EXPECT_EQ(tool->data().text, PrimitiveText::make(*c.label));
        }
        // The callout is skipped here because it holds two points; its cases follow the loop.
        if (c.type_id != "callout") {
            EXPECT_EQ(tool->points(), (Points{{5, 100}}));
            // With no points at all, a single-point tool falls back to the origin.
            EXPECT_EQ(create_tool(c.type_id, {})->points(), (Points{{0, 0}}));
        }
    }
    // A missing second callout point is placed 5 px right and 10 px down from the first, so
    // {5,100} gives {10,110}.
    EXPECT_EQ(create_tool("callout", {})->points(), (Points{{0, 0}, {5, 10}}));
    EXPECT_EQ(create_tool("callout", {{5, 100}})->points(), (Points{{5, 100}, {10, 110}}));
    EXPECT_EQ(create_tool("callout", {{5, 100}, {9, 9}})->points(), (Points{{5, 100}, {9, 9}}));
    auto callout = create_tool("callout", {{5, 100}, {9, 9}});
    // A shorter list replaces only the leading callout point and keeps the second at {9,9}.
    callout->set_points(Points{{1, 1}});
    EXPECT_EQ(callout->points(), (Points{{1, 1}, {9, 9}}));
    auto note = create_tool("note", {{5, 100}});
    // The empty list leaves the note at {5,100}; the two-point list then keeps only {6,7}, and
    // translate(1,1) moves it to {7,8}.
    note->set_points(Points{});
    note->set_points(Points{{6, 7}, {8, 9}});
    note->translate(1, 1);
    EXPECT_EQ(note->points(), (Points{{7, 8}}));
}

// Query recording is switched on, so the call list must stay empty even for calls that only read
// from the context.
TEST(AnnotationTools, TextToolsDrawNothingThemselves) {
    for (std::string_view type_id : {"text", "anchored_text"}) {
        auto tool = create_tool(type_id, {{5, 100}});
        RecordingContext context;
        context.record_queries = true;
        tool->render(context, false);
        EXPECT_TRUE(context.calls.empty()) << type_id;
    }
}

TEST(AnnotationTools, RenderAsExactCallSequences) {
    // Each case gets a fresh tool at (100,100) from this factory, so earlier cases cannot leak
    // state into later ones.
    const auto at = [](std::string_view type_id) { return [type_id] { return create_tool(type_id, {{100, 100}}); }; };
    // Worked example for the callout: its 100×50 box is centred on the second point (200,50), so
    // 200−50 = 150 and 50−25 = 25 before the 0.5 shift. For price_label, the 54.6 px box is
    // centred on x = 100, so round(72.7) + 0.5 = 73.5. For the table, two 80 px columns make 160
    // px and two 24 px rows make 48 px, with text inset 4 px and baselines 16 px into each row.
    const RenderCase cases[] = {
        {"note: page and fold", at("note"),
         concat({marker_setup,
               {"begin_path()", "move_to(92.5,88.5)", "line_to(106.5,88.5)", "line_to(108.5,92.5)",
                "line_to(108.5,112.5)", "line_to(92.5,112.5)", "close_path()", "fill()", "stroke()",
                "begin_path()", "move_to(106.5,88.5)", "line_to(106.5,92.5)", "line_to(108.5,92.5)", "stroke()"}})},
        {"comment: bubble, tail and three lines", at("comment"),
         concat({marker_setup,
               {"begin_path()", call_text("arc", {100, 100, 10, 0, two_pi}), "fill()", "begin_path()",
                "move_to(97.5,108.5)", "line_to(92.5,116.5)", "line_to(102.5,108.5)", "close_path()", "fill()",
                "set_stroke_color(\"#000000\")", "set_stroke_width(1)", "begin_path()", "move_to(95.5,97.5)",
                "line_to(105.5,97.5)", "stroke()", "begin_path()", "move_to(95.5,100.5)", "line_to(105.5,100.5)",
                "stroke()", "begin_path()", "move_to(95.5,103.5)", "line_to(105.5,103.5)", "stroke()"}})},
        {"callout: leader and box", [] { return create_tool("callout", {{100, 100}, {200, 50}}); },
         {"set_stroke_color(\"#2196F3\")", "set_stroke_width(1)", "begin_path()", "move_to(100.5,100.5)",
          "line_to(200.5,50.5)", "stroke()", "set_fill_color(\"#2196F3CC\")", "fill_rect(150.5,25.5,100,50)",
          "stroke_rect(150.5,25.5,100,50)"}},
        {"price note with the factory text", at("price_note"),
         {"set_stroke_color(\"#2196F3\")", "set_stroke_width(1)", "set_line_dash([4,4])", "begin_path()",
          "move_to(100.5,100.5)", "line_to(800.5,100.5)", "stroke()", "set_line_dash([])",
          "set_fill_color(\"#2196F3\")",
          // "100.00 - Price Note" is 19 bytes: 19 × 0.6 × 14 = 159.6.
          call_text("fill_rect", {std::round(800 - 19 * 0.6 * 14 - 8) + 0.5, 90.5, 19 * 0.6 * 14 + 8, 1.4 * 14}),
          "set_fill_color(\"#000000\")", "set_font(\"14px sans-serif\")",
          "fill_text(\"100.00 - Price Note\"," + format_number(800 - 19 * 0.6 * 14 - 4) + "," +
              format_number(100 + 0.3 * 14) + ")"}},
        {"price label with the price", at("price_label"),
         {"set_stroke_color(\"#2196F3\")", "set_stroke_width(1)", "set_line_dash([4,4])", "begin_path()",
          "move_to(0.5,100.5)", "line_to(95.5,100.5)", "stroke()", "set_line_dash([])",
          "set_fill_color(\"#2196F3\")",
          // "100.00" is 6 bytes: 6 × 0.65 × 14 = 54.6.
          call_text("fill_rect", {std::round(100 - 6 * 0.65 * 14 / 2) + 0.5, 90.5, 6 * 0.65 * 14, 1.4 * 14}),
          "set_fill_color(\"#000000\")", "set_font(\"14px sans-serif\")",
          "fill_text(\"100.00\"," + format_number(100 - 6 * 0.65 * 14 / 2 + 4) + "," + format_number(100 + 0.3 * 14) + ")"}},
        {"signpost pointing right", at("signpost"),
         concat({marker_setup,
               {"begin_path()", "move_to(100.5,90.5)", "line_to(130.5,90.5)", "line_to(140.5,100.5)",
                "line_to(130.5,110.5)", "line_to(100.5,110.5)", "close_path()", "fill()", "stroke()"}})},
        {"flag: pole and cloth", at("flag"),
         {"set_stroke_color(\"#2196F3\")", "set_stroke_width(2)", "begin_path()", "move_to(100.5,100.5)",
          "line_to(100.5,70.5)", "stroke()", "set_fill_color(\"#F44336\")", "begin_path()", "move_to(100.5,70.5)",
          "line_to(125.5,78.5)", "line_to(100.5,86.5)", "close_path()", "fill()"}},
        {"table: background, header, grid and cells", at("table"),
         {"set_fill_color(\"#2196F3E0\")", "fill_rect(100.5,100.5,160,48)", "set_fill_color(\"#2196F3\")",
          "fill_rect(100.5,100.5,160,24)", "set_stroke_color(\"#2196F3\")", "set_stroke_width(1)",
          "begin_path()", "move_to(100.5,100.5)", "line_to(260.5,100.5)", "stroke()",
          "begin_path()", "move_to(100.5,124.5)", "line_to(260.5,124.5)", "stroke()",
          "begin_path()", "move_to(100.5,148.5)", "line_to(260.5,148.5)", "stroke()",
          "begin_path()", "move_to(100.5,100.5)", "line_to(100.5,148.5)", "stroke()",
          "begin_path()", "move_to(180.5,100.5)", "line_to(180.5,148.5)", "stroke()",
          "begin_path()", "move_to(260.5,100.5)", "line_to(260.5,148.5)", "stroke()",
          "set_font(\"11px sans-serif\")", "set_fill_color(\"#FFFFFF\")", "fill_text(\"Header1\",104,116)",
          "fill_text(\"Header2\",184,116)", "set_fill_color(\"#000000\")", "fill_text(\"Value1\",104,140)",
          "fill_text(\"Value2\",184,140)"}},
    };
    // expect_renders builds each case's tool and compares its recorded calls with the expected
    // list.
    expect_renders(cases);
}

// The sign's default size of 20 (see the JSON test) gives a radius of 10 around (100,100). The
// shared setup ends with begin_path, so each shape's calls start right after it.
TEST(AnnotationTools, SignShapes) {
    const Calls setup{"set_fill_color(\"#2196F3\")", "set_stroke_color(\"#2196F3\")", "set_stroke_width(2)",
                      "begin_path()"};
    struct Case {
        SignType type;
        Calls drawing;
    };
    // Star vertices are 72° apart, starting at −90° (straight up), at radius 10, each rounded and
    // then shifted by 0.5.
    Calls star;
    for (int i = 0; i < 5; ++i) {
        const double angle = (-90.0 + 72.0 * i) * (std::numbers::pi / 180.0);
        star.push_back(call_text(i == 0 ? "move_to" : "line_to",
                            {std::round(100 + 10 * std::cos(angle)) + 0.5, std::round(100 + 10 * std::sin(angle)) + 0.5}));
    }
    star.insert(star.end(), {"close_path()", "fill()"});
    const Case cases[] = {
        {SignType::Circle, {call_text("arc", {100, 100, 10, 0, two_pi}), "fill()"}},
        {SignType::Square, {"fill_rect(90.5,90.5,20,20)"}},
        {SignType::Diamond, {"move_to(100.5,90.5)", "line_to(110.5,100.5)", "line_to(100.5,110.5)",
                             "line_to(90.5,100.5)", "close_path()", "fill()"}},
        {SignType::Triangle, {"move_to(100.5,90.5)", "line_to(110.5,110.5)", "line_to(90.5,110.5)",
                              "close_path()", "fill()"}},
        {SignType::Star, star},
        {SignType::Cross, {"move_to(90.5,100.5)", "line_to(110.5,100.5)", "stroke()", "begin_path()",
                           "move_to(100.5,90.5)", "line_to(100.5,110.5)", "stroke()"}},
        {SignType::Check, {"move_to(90.5,100.5)", call_text("line_to", {std::round(100 - 10.0 / 3) + 0.5, 105.5}),
                           "line_to(110.5,95.5)", "stroke()"}},
        {SignType::X, {"move_to(90.5,90.5)", "line_to(110.5,110.5)", "stroke()", "begin_path()",
                       "move_to(110.5,90.5)", "line_to(90.5,110.5)", "stroke()"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(sign_type_name(c.type));
        auto sign = create_tool("sign", {{100, 100}});
        // The shape is switched on the concrete Sign object, and the whole sequence is rendered
        // again for each type.
        as<Sign>(sign).sign_type = c.type;
        EXPECT_EQ(rendered(*sign), concat({setup, c.drawing}));
    }
}

TEST(AnnotationTools, PriceNoteAndPriceLabelTexts) {
    // Price 101.5 is printed with two decimals ahead of the default text.
    auto note = create_tool("price_note", {{0, 101.5}});
    EXPECT_EQ(as<PriceNote>(note).label(), "101.50 - Price Note");
    // With data().text gone, label() still yields the same string, but the drawing switches to a
    // 12 px font, as checked just below.
    note->data_mut().text.reset();
    EXPECT_EQ(as<PriceNote>(note).label(), "101.50 - Price Note");
    const Calls calls = rendered(*note);
    EXPECT_NE(std::find(calls.begin(), calls.end(), "set_font(\"12px sans-serif\")"), calls.end());
    // The stored text field is used only while data().text is unset; with show_price off, no price
    // prefix is added.
    as<PriceNote>(note).text = "stored";
    as<PriceNote>(note).show_price = false;
    EXPECT_EQ(as<PriceNote>(note).label(), "stored");
    // Once data().text is present, even when empty, it wins over the stored text.
    note->data_mut().text = PrimitiveText::make("");
    EXPECT_EQ(as<PriceNote>(note).label(), "");

    // 99.999 rounds to "100.00" at two decimals.
    auto label = create_tool("price_label", {{0, 99.999}});
    EXPECT_EQ(as<PriceLabel>(label).label(), "100.00");
    // An empty custom_text still overrides the price, so the label is empty.
    as<PriceLabel>(label).custom_text = "";
    EXPECT_EQ(as<PriceLabel>(label).label(), "");
    // An empty label gives a 0 px box, so its text sits at 0 − 0/2 + 4 = 4, and the baseline is at
    // price + 0.3 × 14.
    EXPECT_EQ(calls_starting(rendered(*label), "fill_text("), (Calls{"fill_text(\"\",4," + format_number(99.999 + 0.3 * 14) + ")"}));
    // data().text in turn overrides custom_text.
    label->data_mut().text = PrimitiveText::make("€uro");
    EXPECT_EQ(as<PriceLabel>(label).label(), "€uro");
    // Measured in bytes: the euro sign takes three.
    as<PriceLabel>(label).show_line = false;
    const Calls wide = rendered(*label);
    // Without the dashed line, fill_rect is the second call. The 6-byte label gives 54.6 px, so x
    // = round(−27.3) + 0.5 = −26.5 and y = round(99.999 − 9.8) + 0.5 = 90.5.
    EXPECT_EQ(wide[1], call_text("fill_rect", {std::round(-6 * 0.65 * 14 / 2) + 0.5,
                                          std::round(99.999 - 0.7 * 14) + 0.5, 6 * 0.65 * 14, 1.4 * 14}));
}

// Each column is 80 px wide, so cells start at x = 4, 84 and 164; rows are 24 px high, with
// baselines at 16 and 40.
TEST(AnnotationTools, TableCellsBeyondTheColumnsAreNotDrawn) {
    auto table = create_tool("table", {{0, 0}});
    as<Table>(table).columns = 3;
    // The first row holds five cells but only three columns exist, so "d" and "e" must never be
    // drawn; the short second row draws only its one cell.
    as<Table>(table).rows = {{"a", "b", "c", "d", "e"}, {"f"}};
    as<Table>(table).show_header = false;
    EXPECT_EQ(calls_starting(rendered(*table), "fill_text("),
              (Calls{"fill_text(\"a\",4,16)", "fill_text(\"b\",84,16)", "fill_text(\"c\",164,16)",
                     "fill_text(\"f\",4,40)"}));
    const Calls calls = rendered(*table);
    // Without a header row, the white header text colour is never set.
    EXPECT_EQ(std::count(calls.begin(), calls.end(), "set_fill_color(\"#FFFFFF\")"), 0);

    // With no rows, the background has height 0, only the top horizontal line is drawn, and each
    // of the four column lines (three columns + 1) has zero length. The font is still set.
    as<Table>(table).rows.clear();
    EXPECT_EQ(rendered(*table),
              (Calls{"set_fill_color(\"#2196F3E0\")", "fill_rect(0.5,0.5,240,0)", "set_stroke_color(\"#2196F3\")",
                     "set_stroke_width(1)", "begin_path()", "move_to(0.5,0.5)", "line_to(240.5,0.5)", "stroke()",
                     "begin_path()", "move_to(0.5,0.5)", "line_to(0.5,0.5)", "stroke()", "begin_path()",
                     "move_to(80.5,0.5)", "line_to(80.5,0.5)", "stroke()", "begin_path()", "move_to(160.5,0.5)",
                     "line_to(160.5,0.5)", "stroke()", "begin_path()", "move_to(240.5,0.5)", "line_to(240.5,0.5)",
                     "stroke()", "set_font(\"11px sans-serif\")"}));
}

TEST(AnnotationTools, TextAnchors) {
    struct Case {
        const char* name;
        std::string_view type_id;
        std::function<void(Primitive&)> adjust;
        // nullopt in the with_text or with_empty_text field means text_anchor must return no
        // anchor for that text.
        std::optional<TextAnchor> with_text;
        std::optional<TextAnchor> with_empty_text;
    };
    const auto none = [](Primitive&) {};
    const TextAnchor at_point = TextAnchor::make("#2196F3", 100, 100);
    // Anchored text with its background on adds a translucent fill of the same blue and 4 px of
    // padding around the label.
    TextAnchor backed = at_point;
    backed.background = "#2196F340";
    backed.padding = 4;
    const Case cases[] = {
        {"text", "text", none, at_point, at_point},
        {"anchored text with background", "anchored_text", none, backed, backed},
        {"anchored text without background", "anchored_text",
         [](Primitive& tool) { static_cast<AnchoredText&>(tool).background = false; }, at_point, at_point},
        {"note collapsed", "note", none, std::nullopt, std::nullopt},
        {"note expanded", "note", [](Primitive& tool) { static_cast<Note&>(tool).expanded = true; },
         TextAnchor::make("#2196F3", 100, 120), TextAnchor::make("#2196F3", 100, 120)},
        // Below the tail (which ends 16 px down), clear by 4 px and half the label's height.
        {"comment", "comment", none, TextAnchor::make("#2196F3", 100, 120 + 1.4 * 14 / 2),
         TextAnchor::make("#2196F3", 100, 120 + 1.4 * 14 / 2)},
        {"callout in white at the centre of the box", "callout", none, TextAnchor::make("#FFFFFF", 105, 110),
         TextAnchor::make("#FFFFFF", 105, 110)},
        {"sign above", "sign", none, TextAnchor::make("#2196F3", 100, 78), std::nullopt},
        // Past the arrow's tip (40 px out): "words" is 5 × 0.6 × 14 = 42 px wide, centred.
        {"signpost right", "signpost", none, TextAnchor::make("#2196F3", 145 + 21, 100),
         TextAnchor::make("#2196F3", 145, 100)},
        {"signpost left", "signpost",
         [](Primitive& tool) { static_cast<Signpost&>(tool).direction = SignpostDirection::Left; },
         TextAnchor::make("#2196F3", 55 - 21, 100), TextAnchor::make("#2196F3", 55, 100)},
        {"signpost up", "signpost",
         [](Primitive& tool) { static_cast<Signpost&>(tool).direction = SignpostDirection::Up; },
         TextAnchor::make("#2196F3", 100, 100 - (45 + 1.4 * 14 / 2)),
         TextAnchor::make("#2196F3", 100, 100 - (45 + 1.4 * 14 / 2))},
        {"signpost down", "signpost",
         [](Primitive& tool) { static_cast<Signpost&>(tool).direction = SignpostDirection::Down; },
         TextAnchor::make("#2196F3", 100, 100 + 45 + 1.4 * 14 / 2),
         TextAnchor::make("#2196F3", 100, 100 + 45 + 1.4 * 14 / 2)},
        {"flag", "flag", none, TextAnchor::make("#2196F3", 90, 112), std::nullopt},
        {"price note", "price_note", none, std::nullopt, std::nullopt},
        {"price label", "price_label", none, std::nullopt, std::nullopt},
        {"table", "table", none, std::nullopt, std::nullopt},
    };
    // One context serves every case; each case creates its own tool.
    RecordingContext context;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto tool = create_tool(c.type_id, {{100, 100}});
        c.adjust(*tool);
        // Clearing the text after adjust checks that no tool places an anchor without a label,
        // whatever its settings.
        tool->data_mut().text.reset();
        EXPECT_FALSE(tool->text_anchor(context).has_value());
        tool->data_mut().text = PrimitiveText::make("words");
        EXPECT_EQ(tool->text_anchor(context), c.with_text);
        tool->data_mut().text = PrimitiveText::make("");
        EXPECT_EQ(tool->text_anchor(context), c.with_empty_text);
    }
    auto sign = create_tool("sign", {{100, 100}});
    sign->data_mut().text = PrimitiveText::make("words");
    // v_align End moves the sign's label below the mark: 122 against 78 above.
    sign->data_mut().text->v_align = TextAlign::End;
    EXPECT_EQ(sign->text_anchor(context), TextAnchor::make("#2196F3", 100, 122));
}

TEST(AnnotationTools, CalloutWordsStayInsideTheBubble) {
    // 20 letters at 14 px are 168 px wide: the 100 px bubble grows to 178 (5 px
    // inset each side); Start and End alignments sit 5 px inside its edges.
    RecordingContext context;
    auto callout = create_tool("callout", {{100, 100}, {200, 50}});
    set_label(*callout, std::string(20, 'w'), TextAlign::Start, TextAlign::Center);
    // 20 × 0.6 × 14 = 168, plus 5 px on each side gives 178.
    const double width = 20 * 0.6 * 14 + 10;
    EXPECT_EQ(calls_starting(rendered(*callout), "fill_rect"),
              (Calls{call_text("fill_rect", {std::round(200 - width / 2) + 0.5, 25.5, width, 50})}));
    // The Start anchor is 200 − 89 + 5 = 116; End below is 200 + 89 − 5 = 284.
    EXPECT_DOUBLE_EQ(callout->text_anchor(context)->x, 200 - width / 2 + 5);
    callout->data_mut().text->h_align = TextAlign::End;
    EXPECT_DOUBLE_EQ(callout->text_anchor(context)->x, 200 + width / 2 - 5);
    // Short words keep the bubble's own size.
    callout->data_mut().text = PrimitiveText::make("short");
    // "short" is 42 px wide, well inside the default 100 px box, so the box keeps its size.
    EXPECT_EQ(calls_starting(rendered(*callout), "fill_rect"), (Calls{call_text("fill_rect", {150.5, 25.5, 100, 50})}));
}

TEST(AnnotationTools, Json) {
    struct Case {
        std::string_view type_id;
        std::vector<std::string> keys;
    };
    // Keys are expected in exactly this order, with "data" first for every tool.
    const Case cases[] = {
        {"text", {"data", "bar", "price", "text", "font_size", "bold", "italic"}},
        {"anchored_text", {"data", "bar", "price", "text", "font_size", "background"}},
        {"note", {"data", "bar", "price", "title", "content", "expanded"}},
        {"comment", {"data", "bar", "price", "text", "author", "timestamp"}},
        {"callout", {"data", "bar1", "price1", "bar2", "price2", "text", "bubble_width", "bubble_height"}},
        {"price_note", {"data", "bar", "price", "text", "show_price"}},
        {"price_label", {"data", "bar", "price", "custom_text", "show_line"}},
        {"sign", {"data", "bar", "price", "sign_type", "size"}},
        {"signpost", {"data", "bar", "price", "text", "direction"}},
        {"flag", {"data", "bar", "price", "text", "flag_color"}},
        {"table", {"data", "bar", "price", "rows", "columns", "show_header"}},
    };
    for (const auto& c : cases) EXPECT_EQ(json_keys(*create_tool(c.type_id, {})), c.keys) << c.type_id;

    // Keeps the JSON from "bar" onward by finding the close of the "data" object; this needs "bar"
    // right after it, so two-point tools (bar1) are not cut this way.
    const auto tail = [](const Primitive& tool) {
        const std::string json = tool.to_json();
        return json.substr(json.find("},\"bar\"") + 2);
    };
    auto comment = create_tool("comment", {{1, 2}});
    as<Comment>(comment).author = "A \"quoted\"\n";
    as<Comment>(comment).timestamp = -5;
    // Quotes and the newline are escaped, and the negative timestamp stays an integer. The
    // comment's own text field is empty even though data().text holds "Comment".
    EXPECT_EQ(tail(*comment), R"("bar":1.0,"price":2.0,"text":"","author":"A \"quoted\"\n","timestamp":-5})");
    // An unset custom_text is written as null.
    EXPECT_EQ(tail(*create_tool("price_label", {})), R"("bar":0.0,"price":0.0,"custom_text":null,"show_line":true})");
    EXPECT_EQ(tail(*create_tool("table", {})),
              R"("bar":0.0,"price":0.0,"rows":[["Header1","Header2"],["Value1","Value2"]],"columns":2,"show_header":true})");
    EXPECT_EQ(tail(*create_tool("sign", {})), R"("bar":0.0,"price":0.0,"sign_type":"Circle","size":20.0})");
    EXPECT_EQ(tail(*create_tool("signpost", {})), R"("bar":0.0,"price":0.0,"text":"","direction":"Right"})");
    const std::string text = create_tool("text", {})->to_json();
    // The nested text object lists its alignments by name and writes an unset colour as null.
    EXPECT_NE(text.find(R"("text":{"content":"Text","font_size":14.0,"color":null,"bold":false,)"
                        R"("italic":false,"v_align":"Start","h_align":"Center"})"),
              std::string::npos);
}

}  // namespace
}  // namespace mirovak
