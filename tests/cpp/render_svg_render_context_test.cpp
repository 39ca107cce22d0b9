/*
 * Checks SvgRenderContext against the SVG text that SvgBackend collects: bar and price mapping,
 * how stroke, fill, alpha and dash state reach each element, text attributes and rotation, save
 * and restore, and arcs and ellipses written as cubic Bézier segments. Each test builds a fresh
 * Fixture, so the context and the backend it writes into start with default state. The test drives
 * the context and then compares `content()`, which holds one line per element in drawing order.
 */
#include "mirovak/render/svg_render_context.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <numbers>
#include <string>
#include <vector>

namespace mirovak {
namespace {

constexpr double nan = std::numeric_limits<double>::quiet_NaN();
constexpr double inf = std::numeric_limits<double>::infinity();
constexpr double pi = std::numbers::pi;

// Bars at x = 10 b + 5, prices at y = 100 − p, a 730-pixel plot on a 600-pixel-high canvas.
struct Fixture {
    SvgBackend backend{800, 600, 1};
    SvgRenderContext context{backend, BarMapping{10}, ValueMapping{100, 100, 0, 100, false}, 730, 600, 1};
};

TEST(RenderSvgContext, GeometryAndMapping) {
    Fixture f;
    SvgRenderContext& c = f.context;
    EXPECT_EQ(c.chart_width(), 730);
    EXPECT_EQ(c.chart_height(), 600);
    EXPECT_EQ(c.width(), 730u);
    EXPECT_EQ(c.canvas_width(), 730);
    // 10 × 2.5 + 5 = 30.
    EXPECT_EQ(c.bar_to_x(2.5), 30);
    // Fractional bars are not rounded: 10 × 2.0005 + 5 = 25.005.
    EXPECT_DOUBLE_EQ(c.bar_to_x(2.0005), 25.005);
    EXPECT_EQ(c.bar_to_x(-1), -5);  // before the data, not clamped to bar 0
    // A NaN bar lands where bar 0 does.
    EXPECT_EQ(c.bar_to_x(nan), 5);
    // Negative infinity also falls back to bar 0's x.
    EXPECT_EQ(c.bar_to_x(-inf), 5);
    // Positive infinity only has to give a finite x; its exact value is not pinned down.
    EXPECT_TRUE(std::isfinite(c.bar_to_x(inf)));
    // 100 − 30 = 70.
    EXPECT_EQ(c.price_to_y(30), 70);
    EXPECT_EQ(c.dpr(), 1);
    // A zero, negative, NaN or infinite device pixel ratio falls back to 1.
    for (double dpr : {0.0, -1.0, nan, inf}) {
        SvgRenderContext odd(f.backend, BarMapping{10}, ValueMapping{}, 730, 600, dpr);
        EXPECT_EQ(odd.dpr(), 1) << dpr;
    }
    // A valid ratio is kept as given.
    EXPECT_EQ(SvgRenderContext(f.backend, BarMapping{10}, ValueMapping{}, 730, 600, 2).dpr(), 2);
}

TEST(RenderSvgContext, StrokesFillsAndAlpha) {
    Fixture f;
    SvgRenderContext& c = f.context;
    c.set_stroke_color("#ff0000");
    c.set_stroke_width(3);
    // The dashed style at width 3 becomes the dash array 8,4 in the first path below.
    c.set_line_style(PrimitiveLineStyle::dashed);
    c.begin_path();
    c.move_to(1, 2);
    c.line_to(3, 4);
    c.stroke();
    c.fill();  // the path was used up: nothing is written
    // Clearing the dash keeps it out of every later element.
    c.set_line_dash({});
    // The alpha is kept in 255 steps, so 0.5 is written as 127/255 = 0.4980392156862745 in the
    // rgba fill below.
    c.set_global_alpha(0.5);
    c.set_fill_color("#0000ff");
    c.fill_rect(1, 2, 3, 4);
    // The colour cannot be parsed, and the later strokes come out as #ffffff.
    c.set_stroke_color("not a colour");
    // After this call, fills and strokes are written without rgba.
    c.reset_alpha();
    // A rect added to the path is written as a closed M, L, L, L, Z path.
    c.rect(0, 0, 10, 5);
    c.stroke();
    // With an alpha of 7 the fill is written as the plain colour.
    c.set_fill_color_alpha("#00ff00", 7);
    // A stroke_rect takes the current stroke colour and width but does not touch the path.
    c.stroke_rect(0, 0, 1, 1);
    c.fill_rect(0, 0, 1, 1);
    EXPECT_EQ(f.backend.content(),
              "<path d=\"M1.00 2.00 L3.00 4.00\" stroke=\"#ff0000\" stroke-width=\"3.00\" "
              "stroke-dasharray=\"8.00,4.00\" fill=\"none\"/>\n"
              "<rect x=\"1.00\" y=\"2.00\" width=\"3.00\" height=\"4.00\" fill=\"rgba(0,0,255,0.4980392156862745)\"/>\n"
              "<path d=\"M0.00 0.00 L10.00 0.00 L10.00 5.00 L0.00 5.00 Z\" stroke=\"#ffffff\" stroke-width=\"3.00\" "
              "fill=\"none\"/>\n"
              "<rect x=\"0.00\" y=\"0.00\" width=\"1.00\" height=\"1.00\" stroke=\"#ffffff\" stroke-width=\"3.00\" "
              "fill=\"none\"/>\n"
              "<rect x=\"0.00\" y=\"0.00\" width=\"1.00\" height=\"1.00\" fill=\"#00ff00\"/>\n");
}

TEST(RenderSvgContext, TextAlignmentFontAndRotation) {
    Fixture f;
    SvgRenderContext& c = f.context;
    // The text is XML-escaped, and the defaults show: sans-serif at 12, start anchor, alphabetic
    // baseline.
    c.fill_text("a&b", 1, 2);  // no fill colour set yet: transparent black
    c.set_fill_color("#ffffff");
    // Only the pixel size and family are written; the bold keyword gives no font-weight.
    c.set_font("bold 11px sans-serif");
    c.set_font("sans-serif");  // no size: unchanged
    c.set_text_align(CanvasTextAlign::Center);
    // Center maps to the SVG anchor "middle", and Middle maps to the baseline "central".
    c.set_text_baseline(CanvasTextBaseline::Middle);
    c.fill_text("x", 1, 2);
    // A quarter turn is written as rotate(90.00) about the text's own anchor.
    c.fill_text_rotated("r", 1, 2, pi / 2);
    // A rotation this small, like the NaN one after it, gives no transform at all.
    c.fill_text_rotated("u", 1, 2, 0.0009);
    c.fill_text_rotated("n", 1, 2, nan);
    EXPECT_EQ(f.backend.content(),
              "<text x=\"1.00\" y=\"2.00\" fill=\"rgba(0,0,0,0)\" font-family=\"sans-serif\" font-size=\"12.0\" "
              "text-anchor=\"start\" dominant-baseline=\"alphabetic\">a&amp;b</text>\n"
              "<text x=\"1.00\" y=\"2.00\" fill=\"#ffffff\" font-family=\"sans-serif\" font-size=\"11.0\" "
              "text-anchor=\"middle\" dominant-baseline=\"central\">x</text>\n"
              "<text x=\"1.00\" y=\"2.00\" transform=\"rotate(90.00 1.00 2.00)\" fill=\"#ffffff\" "
              "font-family=\"sans-serif\" font-size=\"11.0\" text-anchor=\"middle\" dominant-baseline=\"central\">r</text>\n"
              "<text x=\"1.00\" y=\"2.00\" fill=\"#ffffff\" font-family=\"sans-serif\" font-size=\"11.0\" "
              "text-anchor=\"middle\" dominant-baseline=\"central\">u</text>\n"
              "<text x=\"1.00\" y=\"2.00\" fill=\"#ffffff\" font-family=\"sans-serif\" font-size=\"11.0\" "
              "text-anchor=\"middle\" dominant-baseline=\"central\">n</text>\n");
    c.set_font("12px serif");
    // The width is estimated as 0.6 × font size per byte: 5 × 0.6 × 12 = 36.
    EXPECT_EQ(c.measure_text("Hello"), 36);
    c.set_font("10px serif");
    // Bytes are counted, not characters: the two-byte é gives 2 × 0.6 × 10 = 12.
    EXPECT_EQ(c.measure_text("\xc3\xa9"), 12);
    c.set_font("xpx serif");
    // The size cannot be read, so the previous 10 px stays: 1 × 0.6 × 10 = 6.
    EXPECT_EQ(c.measure_text("a"), 6);
}

TEST(RenderSvgContext, SaveAndRestoreTheDrawingState) {
    Fixture f;
    SvgRenderContext& c = f.context;
    c.set_stroke_color("#ff0000");
    c.save();
    c.set_stroke_color("#0000ff");
    c.set_stroke_width(5);
    c.set_line_dash(std::vector<double>{1, 1});
    c.set_global_alpha(0);
    c.set_text_align(CanvasTextAlign::Right);
    // Restore brings back red, the default width of 2, a solid line, full alpha and start
    // alignment, as the output shows.
    c.restore();
    c.restore();  // nothing saved: no effect
    c.stroke_rect(0, 0, 1, 1);
    c.set_fill_color("#ffffff");
    c.fill_text("t", 0, 0);
    EXPECT_EQ(f.backend.content(),
              "<rect x=\"0.00\" y=\"0.00\" width=\"1.00\" height=\"1.00\" stroke=\"#ff0000\" stroke-width=\"2.00\" "
              "fill=\"none\"/>\n"
              "<text x=\"0.00\" y=\"0.00\" fill=\"#ffffff\" font-family=\"sans-serif\" font-size=\"12.0\" "
              "text-anchor=\"start\" dominant-baseline=\"alphabetic\">t</text>\n");
}

// Strokes whatever `draw` adds to a fresh path and returns only the d attribute of the one element
// written.
std::string path_of(void (*draw)(SvgRenderContext&)) {
    Fixture f;
    f.context.set_stroke_color("#000000");
    f.context.begin_path();
    draw(f.context);
    f.context.stroke();
    const std::string& content = f.backend.content();
    const std::size_t start = content.find("d=\"") + 3;
    return content.substr(start, content.find('"', start) - start);
}

TEST(RenderSvgContext, ArcsAreCubicSegments) {
    // Each quarter turn becomes one cubic whose control points sit 5.52, about 0.552 × radius,
    // from its ends. The full circle is four such segments with no closing Z.
    EXPECT_EQ(path_of([](SvgRenderContext& c) { c.arc(50, 50, 10, 0, 2 * pi); }),
              "M60.00 50.00 C60.00 55.52 55.52 60.00 50.00 60.00 C44.48 60.00 40.00 55.52 40.00 50.00 "
              "C40.00 44.48 44.48 40.00 50.00 40.00 C55.52 40.00 60.00 44.48 60.00 50.00");
    // A quarter sweep needs only one segment.
    EXPECT_EQ(path_of([](SvgRenderContext& c) { c.arc(50, 50, 10, 0, pi / 2); }),
              "M60.00 50.00 C60.00 55.52 55.52 60.00 50.00 60.00");
    // A negative sweep goes the long way round, clockwise.
    EXPECT_EQ(path_of([](SvgRenderContext& c) { c.arc(50, 50, 10, 0, -pi / 2); }),
              "M60.00 50.00 C60.00 55.52 55.52 60.00 50.00 60.00 C44.48 60.00 40.00 55.52 40.00 50.00 "
              "C40.00 44.48 44.48 40.00 50.00 40.00");
    // A zero sweep leaves only a move to the start point: 50 + 10 cos 1 = 55.40, 50 + 10 sin 1 =
    // 58.41.
    EXPECT_EQ(path_of([](SvgRenderContext& c) { c.arc(50, 50, 10, 1, 1); }), "M55.40 58.41");
}

TEST(RenderSvgContext, Ellipses) {
    // A full ellipse starts at its leftmost point, runs over the top and ends with Z. The
    // horizontal control offsets scale to 0.552 × 20 = 11.05, and the vertical ones to 5.52.
    EXPECT_EQ(path_of([](SvgRenderContext& c) { c.ellipse(50, 50, 20, 10, 0, 0, 2 * pi); }),
              "M30.00 50.00 C30.00 44.48 38.95 40.00 50.00 40.00 C61.05 40.00 70.00 44.48 70.00 50.00 "
              "C70.00 55.52 61.05 60.00 50.00 60.00 C38.95 60.00 30.00 55.52 30.00 50.00 Z");
    // Half an ellipse from 0 to π starts at the right end (70, 50) and runs over the bottom,
    // without Z.
    EXPECT_EQ(path_of([](SvgRenderContext& c) { c.ellipse(50, 50, 20, 10, 0, 0, pi); }),
              "M70.00 50.00 C70.00 55.52 61.05 60.00 50.00 60.00 C38.95 60.00 30.00 55.52 30.00 50.00");
    // Turned a quarter: the half ellipse runs from the bottom over the left side to the top.
    EXPECT_EQ(path_of([](SvgRenderContext& c) { c.ellipse(50, 50, 20, 10, pi / 2, 0, pi); }),
              "M50.00 70.00 C44.48 70.00 40.00 61.05 40.00 50.00 C40.00 38.95 44.48 30.00 50.00 30.00");
}

}  // namespace
}  // namespace mirovak
