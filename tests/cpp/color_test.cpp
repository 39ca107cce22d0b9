/*
 * Checks how Color parses CSS text, what it refuses, and how it writes CSS back. The first test
 * pairs each accepted form with the RGBA value it must give. The second lists strings that must
 * give no value. The third covers hex and rgba output and the packed-integer round trip.
 */
#include "mirovak/render/color.hpp"

#include <gtest/gtest.h>

namespace mirovak {
namespace {

// The alpha cases show that alpha is scaled by 255, truncated and clamped. For example, 0.28 gives
// 71 (from 71.4), .5 gives 127, 1e-1 gives 25, 2 gives 255, and both -1 and nan give 0. Outer
// whitespace is trimmed, including the no-break and ideographic spaces. Names ignore case, and a
// doubled '#' is still accepted.
TEST(Color, ParsesAcceptedForms) {
    struct Case {
        const char* text;
        Color color;
    } cases[] = {
        {" #26A69A ", {38, 166, 154, 255}},
        {"#fff", {255, 255, 255, 255}},
        {"##fff", {255, 255, 255, 255}},
        {"#ef535080", {239, 83, 80, 128}},
        {"rgba(41, 98, 255, 0.28)", {41, 98, 255, 71}},
        {"rgba(0,0,0,2)", {0, 0, 0, 255}},
        {"rgba(0,0,0,-1)", {0, 0, 0, 0}},
        {"rgba(0,0,0,.5)", {0, 0, 0, 127}},
        {"rgba(0,0,0,1e-1)", {0, 0, 0, 25}},
        {"rgba(0,0,0,nan)", {0, 0, 0, 0}},
        {"rgb( 1 , 2 , 3 )", {1, 2, 3, 255}},
        {"\u00a0#000\u3000", {0, 0, 0, 255}},
        {"red", {255, 0, 0, 255}},
        {" Green ", {0, 128, 0, 255}},
        {"REBECCAPURPLE", {102, 51, 153, 255}},
        {"transparent", {0, 0, 0, 0}},
    };
    for (const Case& c : cases) {
        const auto parsed = Color::from_css(c.text);
        ASSERT_TRUE(parsed.has_value()) << c.text;
        EXPECT_EQ(*parsed, c.color) << c.text;
    }
}

// Rejected inputs include four or five hex digits, channels above 255, negative or fractional
// channels, rgba without alpha, extra components, an unclosed parenthesis, unknown names and blank
// text.
TEST(Color, RejectsEverythingElse) {
    for (const char* text : {"", "#", "#ffff", "#fffff", "#ggg", "rgb(256,0,0)", "rgb(1,2)", "rgba(1,2,3)",
                             "rgb(-1,2,3)", "rgb(1.5,2,3)", "rgba(1,2,3,x)", "rgb(1,2,3", "redd", "#ffé",
                             "rgba(1,2,3,4,5)", "  "}) {
        EXPECT_FALSE(Color::from_css(text).has_value()) << text;
    }
}

// Opaque colors are written as lowercase hex. Other colors are written as rgba, with alpha as
// a/255 at full precision, so 128 becomes 0.5019607843137255.
TEST(Color, WritesCss) {
    EXPECT_EQ(color_to_css({38, 166, 154, 255}), "#26a69a");
    EXPECT_EQ(color_to_css({38, 166, 154, 128}), "rgba(38,166,154,0.5019607843137255)");
    EXPECT_EQ(color_to_css({239, 83, 80, 128}), "rgba(239,83,80,0.5019607843137255)");
    EXPECT_EQ(color_to_css({1, 2, 3, 0}), "rgba(1,2,3,0)");
    EXPECT_EQ(Color::from_packed(Color{1, 2, 3, 4}.packed()), (Color{1, 2, 3, 4}));
    // The packed form puts red in the lowest byte and alpha in the highest.
    EXPECT_EQ((Color{1, 2, 3, 4}.packed()), 0x04030201u);
}

}  // namespace
}  // namespace mirovak
