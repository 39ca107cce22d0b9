/*
 * Checks the default behaviour of the render context through RecordingContext, which records each
 * call as text. Pixel sizes become whole unsigned widths and heights, rotated text below a
 * threshold stays plain, and line styles, alpha and images map onto basic calls. Tests that
 * inspect the calls a default issues use a context with expand_defaults set.
 */
#include "mirovak/primitives/render_context.hpp"

#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

#include "support/recording_context.hpp"

namespace mirovak {
namespace {

using testing::RecordingContext;
using Calls = std::vector<std::string>;

RecordingContext expanding_context() {
    RecordingContext context;
    context.expand_defaults = true;
    return context;
}

TEST(RenderContextDefaults, SizesFollowTheChartSize) {
    struct Case {
        double size;
        std::uint32_t whole;
    };
    // Sizes are truncated, not rounded: 799.7 gives 799. Negative values and NaN give 0, and
    // anything at or past the uint32 maximum, infinity included, gives 4294967295.
    const Case cases[] = {
        {799.7, 799},
        {-5.0, 0},
        {0.0, 0},
        {std::numeric_limits<double>::quiet_NaN(), 0},
        {4294967295.9, 4294967295u},
        {1e300, 4294967295u},
        {std::numeric_limits<double>::infinity(), 4294967295u},
    };
    for (const auto& c : cases) {
        RecordingContext context;
        context.width_pixels = c.size;
        context.height_pixels = c.size;
        EXPECT_EQ(context.width(), c.whole) << c.size;
        EXPECT_EQ(context.height(), c.whole) << c.size;
    }
    RecordingContext context;
    context.width_pixels = 640.5;
    context.height_pixels = 480.25;
    // The canvas sizes return the double unchanged, fraction included.
    EXPECT_EQ(context.canvas_width(), 640.5);
    EXPECT_EQ(context.canvas_height(), 480.25);
}

TEST(RenderContextDefaults, RotatedTextBelowAThousandthOfARadianIsPlainText) {
    auto context = expanding_context();
    // Both signs just under 0.001 radian fall back to fill_text at the original point.
    context.fill_text_rotated("a", 10, 20, 0.000999);
    context.fill_text_rotated("b", 10, 20, -0.000999);
    EXPECT_EQ(context.calls, (Calls{"fill_text(\"a\",10,20)", "fill_text(\"b\",10,20)"}));
}

TEST(RenderContextDefaults, RotatedTextFromAThousandthOfARadianTurnsAboutItsPoint) {
    for (const double angle : {0.001, -0.001}) {
        auto context = expanding_context();
        // At exactly ±0.001 the text turns. The origin moves to the point, the rotation is
        // applied, the text is drawn at 0,0 and the state is restored.
        context.fill_text_rotated("a", 10, 20, angle);
        EXPECT_EQ(context.calls,
                  (Calls{"save()", "translate(10,20)", "rotate(" + testing::format_number(angle) + ")",
                         "fill_text(\"a\",0,0)", "restore()"}));
    }
}

TEST(RenderContextDefaults, StyleAlphaAndImageDefaults) {
    auto context = expanding_context();
    context.set_line_style(PrimitiveLineStyle::solid);
    context.set_line_style(PrimitiveLineStyle::dotted);
    context.set_line_style(PrimitiveLineStyle::dashed);
    context.set_line_style(PrimitiveLineStyle::largedashed);
    context.set_line_style(PrimitiveLineStyle::sparsedotted);
    context.set_fill_color_alpha("#123456", 0.25);
    context.reset_alpha();
    EXPECT_FALSE(context.draw_image("logo.png", 1, 2, 3, 4));
    // Each style maps to one dash array, with solid mapping to the empty one. The alpha fill
    // splits into a colour call and a global alpha, reset_alpha sets 1, and draw_image records
    // nothing and returns false.
    EXPECT_EQ(context.calls,
              (Calls{"set_line_dash([])", "set_line_dash([2,2])", "set_line_dash([8,4])",
                     "set_line_dash([12,6])", "set_line_dash([2,8])",
                     "set_fill_color(\"#123456\")", "set_global_alpha(0.25)",
                     "set_global_alpha(1)"}));
}

}  // namespace
}  // namespace mirovak
