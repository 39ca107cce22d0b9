/*
 * These tests pin SvgBackend's output against exact strings. Each drawing call appends one SVG
 * element line to content(), with numbers written to two decimals. A colour is written in
 * lowercase hex when opaque and as rgba with alpha/255 otherwise, and an element with a non-finite
 * number is dropped. The tests also cover the free functions append_path_data and
 * append_xml_escaped, PathBuilder's current point and bounds, and RenderBatch replaying its
 * commands in order into a backend.
 */
#include "mirovak/render/svg_backend.hpp"

#include <gtest/gtest.h>

#include <cmath>

#include "mirovak/render/render_batch.hpp"

namespace mirovak {
namespace {

// Opaque, so it is written as "#26a69a": 38, 166 and 154 in hex.
const Color teal{38, 166, 154, 255};

TEST(SvgBackend, WritesEveryElementForm) {
    SvgBackend backend(800, 600, 1.0);
    // The fields are, in order, dash pattern, width, colour, cap and join, as the second rect's
    // attributes show.
    LineStyle dashed{std::vector<double>{4, 4}, 1.5, teal, LineCap::Round, LineJoin::Bevel};
    // Alpha 128 is written as 128/255 in round-trip form: 0.5019607843137255.
    LineStyle solid = LineStyle::solid(Color{0, 0, 0, 128}, 1);
    backend.fill_rect(1, 2, 3, 4.5, teal);
    backend.stroke_rect(1, 2, 3, 4, dashed);
    // The expected text pins rounding at halfway cases: 0.125 gives "0.12", and 2.675, stored just
    // below itself as a double, gives "2.67".
    backend.line(0, 0.125, 10, 2.675, solid);
    backend.polyline(std::vector<Point>{{10, 20}, {30, 40}}, solid);
    PathBuilder builder;
    builder.move_to(0, 0);
    builder.line_to(10, 5);
    builder.close();
    const Path path = std::move(builder).finish();
    // An empty dash vector writes no stroke-dasharray. Square cap and round join are written,
    // unlike butt and miter, which the next test shows are omitted.
    backend.stroke_path(path.commands, LineStyle{std::vector<double>{}, 2, teal, LineCap::Square, LineJoin::Round});
    backend.fill_path(path.commands, SolidFill{teal});
    backend.fill_circle(teal, 5, 6, 7);
    backend.stroke_circle(solid, 5, 6, 7);
    // Only the weight and the alignment change here. The default style yields a white fill,
    // sans-serif at size 12.0 and a central baseline.
    TextStyle style;
    style.weight = FontWeight::Bold;
    style.align = TextAlign::End;
    // '<', '&' and '"' become entities in the text content.
    backend.text("a<b & \"c\"", style, 1, 2);
    EXPECT_EQ(backend.content(),
              "<rect x=\"1.00\" y=\"2.00\" width=\"3.00\" height=\"4.50\" fill=\"#26a69a\"/>\n"
              "<rect x=\"1.00\" y=\"2.00\" width=\"3.00\" height=\"4.00\" stroke=\"#26a69a\" stroke-width=\"1.50\" "
              "stroke-dasharray=\"4.00,4.00\" stroke-linecap=\"round\" stroke-linejoin=\"bevel\" fill=\"none\"/>\n"
              "<line x1=\"0.00\" y1=\"0.12\" x2=\"10.00\" y2=\"2.67\" stroke=\"rgba(0,0,0,0.5019607843137255)\" "
              "stroke-width=\"1.00\"/>\n"
              "<polyline points=\"10.00,20.00 30.00,40.00\" stroke=\"rgba(0,0,0,0.5019607843137255)\" "
              "stroke-width=\"1.00\" fill=\"none\"/>\n"
              "<path d=\"M0.00 0.00 L10.00 5.00 Z\" stroke=\"#26a69a\" stroke-width=\"2.00\" stroke-linecap=\"square\" "
              "stroke-linejoin=\"round\" fill=\"none\"/>\n"
              "<path d=\"M0.00 0.00 L10.00 5.00 Z\" fill=\"#26a69a\" stroke=\"none\"/>\n"
              "<circle cx=\"5.00\" cy=\"6.00\" r=\"7.00\" fill=\"#26a69a\" stroke=\"none\"/>\n"
              "<circle cx=\"5.00\" cy=\"6.00\" r=\"7.00\" stroke=\"rgba(0,0,0,0.5019607843137255)\" "
              "stroke-width=\"1.00\" fill=\"none\"/>\n"
              "<text x=\"1.00\" y=\"2.00\" fill=\"#ffffff\" font-family=\"sans-serif\" font-size=\"12.0\" "
              "text-anchor=\"end\" dominant-baseline=\"central\" font-weight=\"bold\">a&lt;b &amp; &quot;c&quot;</text>\n");
}

// Stroke texts are reused between elements: every change of colour, width
// (down to the sign of zero), cap, join or dash must still show.
TEST(SvgBackend, StrokeAttributesFollowEveryStyleChange) {
    // The style attribute text is cached between elements. Two equal styles in a row, and 0.0
    // against -0.0, check that the cache still writes "0.00" and then "-0.00".
    SvgBackend backend(1, 1, 1);
    const LineStyle styles[] = {
        LineStyle::solid(teal, 1),
        LineStyle::solid(teal, 1),
        LineStyle::solid(teal, 0.0),
        LineStyle::solid(teal, -0.0),
        LineStyle{std::nullopt, 1, teal, LineCap::Round, LineJoin::Miter},
        LineStyle{std::nullopt, 1, teal, LineCap::Butt, LineJoin::Bevel},
        LineStyle::dashed(teal, 1, {2, 3}),
        LineStyle::solid(Color{38, 166, 154, 254}, 1),
        LineStyle::solid(teal, 1),
    };
    // Each style draws the same line, so only the stroke attributes differ between the expected
    // lines.
    for (const LineStyle& style : styles) backend.line(0, 0, 1, 1, style);
    const char* line = "<line x1=\"0.00\" y1=\"0.00\" x2=\"1.00\" y2=\"1.00\" stroke=\"";
    EXPECT_EQ(backend.content(),
              std::string(line) + "#26a69a\" stroke-width=\"1.00\"/>\n" + line + "#26a69a\" stroke-width=\"1.00\"/>\n" +
                  line + "#26a69a\" stroke-width=\"0.00\"/>\n" + line + "#26a69a\" stroke-width=\"-0.00\"/>\n" + line +
                  "#26a69a\" stroke-width=\"1.00\" stroke-linecap=\"round\"/>\n" + line +
                  "#26a69a\" stroke-width=\"1.00\" stroke-linejoin=\"bevel\"/>\n" + line +
                  "#26a69a\" stroke-width=\"1.00\" stroke-dasharray=\"2.00,3.00\"/>\n" + line +
                  "rgba(38,166,154,0.996078431372549)\" stroke-width=\"1.00\"/>\n" + line +
                  "#26a69a\" stroke-width=\"1.00\"/>\n");
}

TEST(SvgBackend, PathDataOfEveryCommand) {
    // -0.005 and 6.125 round to "-0.01" and "6.12" in two-decimal form.
    const std::vector<PathCommand> commands{PathCommand::move_to(0, -0.005), PathCommand::line_to(1, 2),
                                            PathCommand::quad_to(1, 2, 3, 4),
                                            PathCommand::cubic_to(1, 2, 3, 4, 5, 6.125), PathCommand::close()};
    std::string text = "d=";
    // Appends without adding quotes, right after the existing "d=".
    append_path_data(text, commands);
    EXPECT_EQ(text, "d=M0.00 -0.01 L1.00 2.00 Q1.00 2.00 3.00 4.00 C1.00 2.00 3.00 4.00 5.00 6.12 Z");
    // An empty command list appends nothing, so the text is unchanged.
    append_path_data(text, {});
    EXPECT_EQ(text, "d=M0.00 -0.01 L1.00 2.00 Q1.00 2.00 3.00 4.00 C1.00 2.00 3.00 4.00 5.00 6.12 Z");
}

TEST(SvgBackend, PolylineNeedsTwoPoints) {
    SvgBackend backend(1, 1, 1);
    // Fewer than two points write no element at all.
    backend.polyline(std::vector<Point>{{1, 2}}, LineStyle::solid(teal, 1));
    backend.polyline(std::vector<Point>{}, LineStyle::solid(teal, 1));
    EXPECT_EQ(backend.content(), "");
}

TEST(SvgBackend, SkipsElementsWithNonFiniteNumbers) {
    SvgBackend backend(1, 1, 1);
    // Each call carries one non-finite value, in a coordinate, a style width, a point, a radius, a
    // text position or a path command, and each is dropped whole.
    backend.fill_rect(NAN, 0, 1, 1, teal);
    backend.line(0, 0, INFINITY, 1, LineStyle::solid(teal, 1));
    backend.line(0, 0, 1, 1, LineStyle::solid(teal, NAN));
    backend.polyline(std::vector<Point>{{1, 2}, {NAN, 3}}, LineStyle::solid(teal, 1));
    backend.fill_circle(teal, 0, 0, -INFINITY);
    backend.text("x", TextStyle{}, 0, NAN);
    std::vector<PathCommand> commands{PathCommand::move_to(0, 0), PathCommand::line_to(NAN, 1)};
    backend.fill_path(commands, SolidFill{teal});
    EXPECT_EQ(backend.content(), "");
}

TEST(SvgBackend, TextDropsCharactersXmlForbids) {
    SvgBackend backend(1, 1, 1);
    // The explicit length 16 covers every byte. 0x01, 0x0B and the noncharacters U+FFFE and U+FFFF
    // are dropped, while tab, newline, U+FFFD and the apostrophe stay, the apostrophe unescaped.
    backend.text(std::string("a\x01\x0b\tb\n\xef\xbf\xbe\xef\xbf\xbf\xef\xbf\xbd'", 16), TextStyle{}, 0, 0);
    EXPECT_NE(backend.content().find(">a\tb\n\xef\xbf\xbd'</text>"), std::string::npos) << backend.content();
}

// Each ill-formed UTF-8 sequence (its longest well-formed prefix) becomes one
// U+FFFD; well-formed multibyte characters pass unchanged.
TEST(SvgBackend, EscapingReplacesIllFormedUtf8) {
    const std::string replacement = "\xef\xbf\xbd";
    const struct {
        std::string input;
        std::string expected;
    } cases[] = {
        {"\xc3\xa9\xe2\x82\xac\xf0\x9f\x9a\x80", "\xc3\xa9\xe2\x82\xac\xf0\x9f\x9a\x80"},
        {"a\xff" "b", "a" + replacement + "b"},
        {"\x80\x80", replacement + replacement},                       // stray continuation bytes
        {"\xc0\xaf", replacement + replacement},                       // overlong lead byte
        {"\xe0\x80\x80", replacement + replacement + replacement},     // overlong three-byte form
        {"\xed\xa0\x80", replacement + replacement + replacement},     // surrogate
        {"\xf4\x90\x80\x80", std::string(replacement) + replacement + replacement + replacement},  // above U+10FFFF
        {"\xe2\x82" "x", replacement + "x"},                           // truncated, one replacement
        {"x\xf0\x9f\x9a", "x" + replacement},                          // truncated at the end
        {"\xe2\x82<", replacement + "&lt;"},
    };
    // Each input is printed with PrintToString on failure, because raw bytes would not show
    // readably.
    for (const auto& [input, expected] : cases) {
        std::string out;
        append_xml_escaped(out, input);
        EXPECT_EQ(out, expected) << ::testing::PrintToString(input);
    }
}

TEST(PathBuilder, TracksCurrentPointAndBounds) {
    PathBuilder builder;
    builder.move_to(1, 2);
    builder.quad_to(10, -5, 3, 4);
    builder.line_to(NAN, 100);
    builder.close();
    // After close, the current point returns to the subpath start (1, 2), even though a line with
    // a NaN x came before.
    EXPECT_EQ(builder.current_point(), (std::pair<double, double>{1, 2}));
    const Path path = std::move(builder).finish();
    // The bounds include the quad control point (10, -5) and the y of 100 from the NaN line, while
    // the NaN itself is left out. Width 9 is 10 − 1, and height 105 is 100 − (−5).
    EXPECT_EQ(path.bounds.x, 1);
    EXPECT_EQ(path.bounds.y, -5);
    EXPECT_EQ(path.bounds.width, 9);
    EXPECT_EQ(path.bounds.height, 105);
    // An empty path has zero width and a finite origin rather than NaN.
    const Path empty = PathBuilder().finish();
    EXPECT_EQ(empty.bounds.width, 0);
    EXPECT_TRUE(std::isfinite(empty.bounds.x));
}

TEST(RenderBatch, ReplaysInOrder) {
    RenderBatch batch;
    batch.push(command::FillRect{0, 0, 1, 1, teal});
    batch.push(command::Line{0, 0, 1, 1, LineStyle::solid(teal, 1)});
    SvgBackend backend(1, 1, 1);
    // replay issues the pushed commands to the backend in push order, so the rect line precedes
    // the line element.
    batch.replay(backend);
    EXPECT_EQ(backend.content(),
              "<rect x=\"0.00\" y=\"0.00\" width=\"1.00\" height=\"1.00\" fill=\"#26a69a\"/>\n"
              "<line x1=\"0.00\" y1=\"0.00\" x2=\"1.00\" y2=\"1.00\" stroke=\"#26a69a\" stroke-width=\"1.00\"/>\n");
}

}  // namespace
}  // namespace mirovak
