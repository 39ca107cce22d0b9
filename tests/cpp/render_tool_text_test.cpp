/*
 * Tests how a drawing tool's configured words become a label. apply_configured_text sets the words
 * on the tool's text, and draw_tool_label writes one SVG text element, with an optional background
 * rect, at the tool's anchor. render_configured_tool draws nothing to the backend when no text is
 * given, and it lets a price note draw through the context instead. Tools come from the shared
 * test factory, and the label_of helper renders each one into a fresh 800 × 600 backend.
 */
#include "mirovak/render/tool_text.hpp"

#include <gtest/gtest.h>

#include <string>

#include "support/recording_context.hpp"
#include "support/tool_test_helpers.hpp"

namespace mirovak {
namespace {

using testing::create_tool;
using testing::Points;
using testing::RecordingContext;

// Builds the tool, applies `content`, lets `adjust` change the text settings, and returns only
// what was written to the SVG backend.
std::string label_of(std::string_view type_id, const Points& points, std::string_view content,
                     const std::function<void(Primitive&)>& adjust = {}) {
    auto tool = create_tool(type_id, points);
    apply_configured_text(*tool, content);
    if (adjust) adjust(*tool);
    SvgBackend backend(800, 600, 1);
    RecordingContext context;
    draw_tool_label(backend, *tool, context);
    return backend.content();
}

TEST(ToolText, ConfiguredTextReplacesTheWordsOfTheFactoryLabel) {
    auto note = create_tool("price_note", {{0, 100}});
    // The font size set before the text is applied must survive it.
    note->data_mut().text->font_size = 20;
    apply_configured_text(*note, "Breakout");
    EXPECT_EQ(note->data().text->content, "Breakout");
    EXPECT_EQ(note->data().text->font_size, 20);

    // A rectangle has no label of its own, so it gets a new text built from the words alone.
    auto rectangle = create_tool("rectangle", {});
    apply_configured_text(*rectangle, "Zone");
    EXPECT_EQ(rectangle->data().text, PrimitiveText::make("Zone"));
}

TEST(ToolText, LabelIsOneTextElementAtTheAnchor) {
    // A plain text tool writes one element centred on its single point, in the tool colour at 14
    // px.
    EXPECT_EQ(label_of("text", {{100, 200}}, "Breakout"),
              "<text x=\"100.00\" y=\"200.00\" fill=\"#2196f3\" font-family=\"sans-serif\" font-size=\"14.0\" "
              "text-anchor=\"middle\" dominant-baseline=\"central\">Breakout</text>\n");
    // Alignment and weight come from the label, the colour from the anchor.
    EXPECT_EQ(label_of("callout", {{100, 200}}, "Up", [](Primitive& tool) {
                  tool.data_mut().text->h_align = TextAlign::Start;
                  tool.data_mut().text->bold = true;
              }),
              "<text x=\"60.00\" y=\"210.00\" fill=\"#ffffff\" font-family=\"sans-serif\" font-size=\"14.0\" "
              "text-anchor=\"start\" dominant-baseline=\"central\" font-weight=\"bold\">Up</text>\n");
}

TEST(ToolText, BackgroundLiesBehindTheTextGrownByThePadding) {
    const std::string svg = label_of("anchored_text", {{100, 100}}, "Breakout");
    // 8 bytes × 0.6 × 14 = 67.2 wide, 19.6 high, centred, 4 px around.
    EXPECT_EQ(svg.substr(0, svg.find(" fill=")), "<rect x=\"62.40\" y=\"86.20\" width=\"75.20\" height=\"27.60\"");
    // The text follows the rect, so it is painted on top of it.
    EXPECT_NE(svg.find("\n<text x=\"100.00\" y=\"100.00\""), std::string::npos);
}

TEST(ToolText, RotatedAnchorsTurnTheText) {
    // For a vertical line from y 100 to 300, the label sits at the midpoint y 200, 17 px to the
    // side, and is turned 90° along the line.
    const std::string svg = label_of("arrow_line", {{100, 100}, {100, 300}}, "Down");
    EXPECT_EQ(svg.substr(0, svg.find(" fill=")),
              "<text x=\"117.00\" y=\"200.00\" transform=\"rotate(90.00 117.00 200.00)\"");
}

TEST(ToolText, NothingWithoutWordsOrAnchor) {
    // Each case writes nothing: empty words, a price note or a note, and an anchor with a NaN
    // coordinate.
    EXPECT_EQ(label_of("text", {{1, 1}}, ""), "");
    EXPECT_EQ(label_of("price_note", {{1, 1}}, "Never placed"), "");
    EXPECT_EQ(label_of("note", {{1, 1}}, "Collapsed"), "");
    EXPECT_EQ(label_of("text", {{std::nan(""), 1}}, "Lost"), "");
}

TEST(ToolText, TextIsEscapedForXml) {
    // The control byte \x01 is dropped, and the single quote is kept as it is.
    const std::string svg = label_of("text", {{1, 1}}, "a & <b> \"c\" \x01'");
    EXPECT_NE(svg.find(">a &amp; &lt;b&gt; &quot;c&quot; '</text>"), std::string::npos) << svg;
}

TEST(ToolText, OnlyDrawingsWithAConfiguredTextGetALabel) {
    auto text = create_tool("text", {{1, 1}});
    SvgBackend backend(800, 600, 1);
    RecordingContext context;
    // With no configured text, nothing is drawn and the factory's "Text" stays in place.
    render_configured_tool(*text, std::nullopt, context, backend);
    EXPECT_EQ(backend.content(), "");
    EXPECT_EQ(text->data().text->content, "Text");

    auto note = create_tool("price_note", {{0, 100}});
    render_configured_tool(*note, std::string("Breakout"), context, backend);
    EXPECT_EQ(backend.content(), "");  // the price note draws its own box
    // The 17-byte label is placed against the right edge: 800 − 17 × 0.6 × 14 − 4, at y = 100 +
    // 0.3 × 14.
    EXPECT_EQ(testing::calls_starting(context.calls, "fill_text("),
              (testing::Calls{"fill_text(\"100.00 - Breakout\"," +
                              testing::format_number(800 - 17 * 0.6 * 14 - 4) + "," +
                              testing::format_number(100 + 0.3 * 14) + ")"}));

    // The same text tool, once given words, writes to the backend.
    render_configured_tool(*text, std::string("Hello"), context, backend);
    EXPECT_NE(backend.content().find(">Hello</text>"), std::string::npos);
}

}  // namespace
}  // namespace mirovak
