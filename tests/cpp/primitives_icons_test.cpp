// Icon tools: the image with its placeholder and the emoji with its 36 glyphs.
// Bars map to x = 10 × bar and prices upwards to y = 600 − price.
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <cmath>
#include <numbers>
#include <set>
#include <string>
#include <vector>

#include "mirovak/primitives/icons/emoji.hpp"
#include "mirovak/primitives/icons/image.hpp"
#include "mirovak/primitives/registry.hpp"
#include "support/tool_test_helpers.hpp"

namespace mirovak {
namespace {

using namespace testing;

RecordingContext scaled_context() {
    RecordingContext context;
    context.x_of_bar = [](double bar) { return 10 * bar; };
    context.y_of_price = [](double price) { return 600 - price; };
    return context;
}

// An emoji centred at pixel (100, 500) with half-sizes 50 and 20.
std::unique_ptr<Emoji> emoji(EmojiType type) {
    auto tool = make_tool<Emoji>({{10, 100}, {15, 120}});
    tool->emoji_type = type;
    return tool;
}

Calls drawn(const Primitive& tool) {
    RecordingContext context = scaled_context();
    tool.render(context, false);
    return context.calls;
}

const Calls emoji_setup{"set_line_dash([])",
                        quoted_call_text("set_stroke_color", "#2196F3"),
                        quoted_call_text("set_fill_color", "#2196F3"),
                        "set_stroke_width(2)",
                        quoted_call_text("set_line_cap", "round"),
                        quoted_call_text("set_line_join", "round")};

TEST(IconTools, FactoriesAndPoints) {
    const auto none = create_tool("emoji", {});
    EXPECT_EQ(none->display_name(), "Emoji");
    EXPECT_EQ(none->kind(), PrimitiveKind::Annotations);
    EXPECT_EQ(none->data().width, 1.0);
    // A default emoji stores its centre as the first point and centre plus radii as the second:
    // centre (0, 100) with radii 5 bars and 50 price gives (5, 150).
    EXPECT_EQ(none->points(), (Points{{0, 100}, {5, 150}}));
    const std::string json = none->to_json();
    // The data object closes just before "center_bar", so cutting the text there compares only the
    // emoji's own fields and skips the shared data envelope.
    EXPECT_EQ(json.substr(json.find("},\"center_bar\"")),
              R"(},"center_bar":0.0,"center_price":100.0,"radius_bars":5.0,"radius_price":50.0,)"
              R"("emoji_type":"Target"})");

    // With a single point, that point becomes the centre and the default radii 5 and 50 are added
    // to it: (7, 70) becomes (7, 70) and (12, 120).
    EXPECT_EQ(create_tool("emoji", Points{{7, 70}})->points(), (Points{{7, 70}, {12, 120}}));
    // These points give radii of only 0.2 bars and 0.5 price, which is below both minimums checked
    // next.
    const Points close{{10, 100}, {10.2, 100.5}};
    auto tool = create_tool("emoji", close);
    EXPECT_EQ(tool->points(), (Points{{10, 100}, {11, 101}}));  // factory minimum 1 and 1
    tool->set_points(close);
    EXPECT_EQ(tool->points(), (Points{{10, 100}, {10.5, 101}}));  // set_points minimum 0.5 and 1
    // A single point moves the centre to (20, 200) and keeps radii of 0.5 and 1.
    tool->set_points(Points{{20, 200}});
    EXPECT_EQ(tool->points(), (Points{{20, 200}, {20.5, 201}}));
    constexpr double nan = std::numeric_limits<double>::quiet_NaN();
    // A NaN second point does not reach the stored radii; they stay at 0.5 and 1.
    tool->set_points(Points{{20, 200}, {nan, nan}});
    EXPECT_EQ(tool->points(), (Points{{20, 200}, {20.5, 201}}));
    // Both points shift by the same (1, −1), so the radii are kept.
    tool->translate(1, -1);
    EXPECT_EQ(tool->points(), (Points{{21, 199}, {21.5, 200}}));

    // The second point's offsets of 6 bars and 30 price are not used here. The radii come out as 5
    // and 100, the same as when no points are given.
    const auto image = create_tool("image", Points{{3, 50}, {9, 80}});
    EXPECT_EQ(image->display_name(), "Image");
    EXPECT_EQ(image->points(), (Points{{3, 50}, {8, 150}}));
    EXPECT_EQ(create_tool("image", {})->points(), (Points{{0, 100}, {5, 200}}));
    const std::string image_json = image->to_json();
    EXPECT_EQ(image_json.substr(image_json.find("},\"center_bar\"")),
              R"(},"center_bar":3.0,"center_price":50.0,"radius_bars":5.0,"radius_price":100.0,)"
              R"("url":""})");
}

TEST(IconTools, ImagePlaceholderAndPicture) {
    // Centre (3, 50) → pixel (30, 550); radii 5 bars and 100 → 50 × 100 px.
    auto image = make_tool<Image>({{3, 50}});
    // The data width is set to 4, yet the expected calls still contain "set_stroke_width(1)". This
    // shows the placeholder ignores the data width.
    image->data_mut().width = 4;  // the placeholder is always 1 px
    // The placeholder is the rectangle and both of its diagonals. Every corner is moved by +0.5
    // px, so 1 px lines fall on pixel centres: (−20, 450) becomes (−19.5, 450.5).
    const Calls placeholder{quoted_call_text("set_stroke_color", "#2196F3"),
                            "set_stroke_width(1)",
                            "stroke_rect(-19.5,450.5,100,200)",
                            "begin_path()",
                            "move_to(-19.5,450.5)",
                            "line_to(80.5,650.5)",
                            "move_to(80.5,450.5)",
                            "line_to(-19.5,650.5)",
                            "stroke()"};
    EXPECT_EQ(drawn(*image), placeholder);

    // The draw_image call uses the unsnapped rectangle. The plain recording context's draw_image
    // reports failure, as the next case shows by contrast, so the placeholder is still drawn after
    // it.
    image->url = "logo.png";
    EXPECT_EQ(drawn(*image),
              concat({{"draw_image(\"logo.png\",-20,450,100,200)"}, placeholder}));

    // This context reports a successful draw_image and records nothing. A successful picture
    // therefore also skips the placeholder and its colour and width set-up, leaving no calls at
    // all.
    struct PictureContext : RecordingContext {
        bool draw_image(std::string_view, double, double, double, double) override { return true; }
    } context;
    image->render(context, false);
    EXPECT_TRUE(context.calls.empty());
}

// Even with text set, neither icon tool gives a text anchor. Both also refuse level configs,
// because set_level_configs returns false.
TEST(IconTools, NoTextAnchorsOrLevels) {
    RecordingContext context;
    for (std::string_view type_id : {"image", "emoji"}) {
        auto tool = create_tool(type_id, {});
        tool->data_mut().text = PrimitiveText::make("label");
        EXPECT_FALSE(tool->text_anchor(context).has_value());
        EXPECT_FALSE(tool->set_level_configs({}));
    }
}

TEST(EmojiGlyphs, ExactCallsOfSomeGlyphs) {
    struct Case {
        EmojiType type;
        Calls glyph;
    };
    // The glyph numbers are fractions of the half-sizes 50 and 20. The Square spans 0.7 of each
    // (35 and 14, giving rect(65, 486, 70, 28)). The Circle uses 0.8 (40 and 16). The Lock arc
    // radius is 0.35 × 50 = 17.5. The Check starts 0.6 × 50 = 30 px left of the centre.
    const Case cases[] = {
        {EmojiType::Check,
         {"set_stroke_width(3)", "begin_path()", "move_to(70,500)", "line_to(95,510)",
          "line_to(135,490)", "stroke()"}},
        {EmojiType::Square, {"begin_path()", "rect(65,486,70,28)", "fill()"}},
        {EmojiType::Lock,
         {"begin_path()", "rect(75,500,50,14)", "fill()", "set_stroke_width(2.5)", "begin_path()",
          call_text("arc", {100, 500, 17.5, std::numbers::pi, 0}), "stroke()"}},
        {EmojiType::Circle,
         {"begin_path()", call_text("ellipse", {100, 500, 40, 16, 0, 0, two_pi}), "fill()"}},
        {EmojiType::Heart,
         {"begin_path()", "move_to(100,514)", "bezier_curve_to(60,504,60,490,100,496)",
          "bezier_curve_to(140,490,140,504,100,514)", "fill()"}},
        {EmojiType::Eye,
         {"begin_path()", "move_to(55,500)", "quadratic_curve_to(100,486,145,500)",
          "quadratic_curve_to(100,514,55,500)", "stroke()", "begin_path()",
          call_text("ellipse", {100, 500, 15, 7, 0, 0, two_pi}), "fill()"}},
        {EmojiType::Minus,
         {"set_stroke_width(3)", "begin_path()", "move_to(65,500)", "line_to(135,500)", "stroke()"}},
    };
    // Each expected sequence is the shared six-call set-up followed by the glyph's own calls.
    for (const auto& c : cases) {
        SCOPED_TRACE(emoji_type_name(c.type));
        EXPECT_EQ(drawn(*emoji(c.type)), concat({emoji_setup, c.glyph}));
    }
}

// The star is one path: a single move_to followed by nine line_to calls, giving ten vertices. It
// ends with close_path and fill.
TEST(EmojiGlyphs, StarStartsAtTheTopAndAlternatesRadii) {
    const Calls calls = drawn(*emoji(EmojiType::Star));
    const Calls vertices = calls_starting(calls, "move_to");
    ASSERT_EQ(vertices.size(), 1u);
    // cos(π/2) is not exactly zero in floating point. The expected x is therefore computed the
    // same way instead of being written as 100; the top tip's y is 500 − 20.
    EXPECT_EQ(vertices[0], call_text("move_to", {100 + 50 * std::cos(std::numbers::pi / 2), 480}));
    const Calls lines = calls_starting(calls, "line_to");
    ASSERT_EQ(lines.size(), 9u);
    // Odd vertices are notches at 0.4 of the radius: vertex 1 next to the
    // top tip, vertex 5 straight below the centre; vertex 2 is a tip again.
    const auto vertex = [](int k, double factor) {
        // Vertex k sits at angle π/2 + k·π/5. Its y subtracts the sine because screen y grows
        // downwards.
        const double angle = std::numbers::pi / 2 + k * std::numbers::pi / 5;
        return call_text("line_to", {100 + factor * 50 * std::cos(angle),
                                     500 - factor * 20 * std::sin(angle)});
    };
    EXPECT_EQ(lines[0], vertex(1, 0.4));
    EXPECT_EQ(lines[1], vertex(2, 1.0));
    EXPECT_EQ(lines[4], vertex(5, 0.4));
    // Vertex 5 is at 3π/2, so y = 500 + 0.4 × 20 = 508. The tiny cosine residue in its x prints as
    // 100.
    EXPECT_EQ(lines[4], "line_to(100,508)");
    EXPECT_EQ(Calls(calls.end() - 2, calls.end()), (Calls{"close_path()", "fill()"}));
}

// Only colour changes after the set-up are collected. Each coloured glyph ends by setting the fill
// back to "#2196F3", and also the stroke when it changed the stroke.
TEST(EmojiGlyphs, ColouredGlyphsReturnToTheStrokeColour) {
    struct Case {
        EmojiType type;
        Calls colours;
    };
    const Case cases[] = {
        {EmojiType::Fire,
         {quoted_call_text("set_fill_color", "#FF6B35"), quoted_call_text("set_fill_color", "#FFD93D"),
          quoted_call_text("set_fill_color", "#2196F3")}},
        {EmojiType::Skull,
         {quoted_call_text("set_fill_color", "#000000"), quoted_call_text("set_fill_color", "#2196F3"),
          quoted_call_text("set_stroke_color", "#000000"),
          quoted_call_text("set_stroke_color", "#2196F3")}},
        {EmojiType::Frogger,
         {quoted_call_text("set_fill_color", "#6B8E23"), quoted_call_text("set_fill_color", "#FFFFFF"),
          quoted_call_text("set_fill_color", "#000000"),
          quoted_call_text("set_stroke_color", "#4a6b1a"),
          quoted_call_text("set_fill_color", "#ff9999"), quoted_call_text("set_fill_color", "#2196F3"),
          quoted_call_text("set_stroke_color", "#2196F3")}},
        {EmojiType::Frog,
         {quoted_call_text("set_fill_color", "#629632"), quoted_call_text("set_fill_color", "#FFFFFF"),
          quoted_call_text("set_fill_color", "#629632"), quoted_call_text("set_fill_color", "#000000"),
          quoted_call_text("set_fill_color", "#4a7a2a"), quoted_call_text("set_fill_color", "#1a1a1a"),
          quoted_call_text("set_fill_color", "#2196F3"),
          quoted_call_text("set_stroke_color", "#2196F3")}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(emoji_type_name(c.type));
        const Calls calls = drawn(*emoji(c.type));
        Calls colours;
        // Starting past the set-up leaves its two colour calls out of the list. rfind(prefix, 0)
        // == 0 is a prefix test.
        for (auto it = calls.begin() + static_cast<long>(emoji_setup.size()); it != calls.end(); ++it) {
            if (it->rfind("set_fill_color", 0) == 0 || it->rfind("set_stroke_color", 0) == 0) {
                colours.push_back(*it);
            }
        }
        EXPECT_EQ(colours, c.colours);
    }
}

TEST(EmojiGlyphs, EveryGlyphIsWellFormedAndNamed) {
    // Paths open with begin_path and are painted before the next one opens;
    // names are distinct and written to JSON.
    std::set<std::string> names;
    // The loop casts every index below emoji_type_count to EmojiType, so all of those values must
    // be valid, contiguous types.
    for (std::size_t index = 0; index < emoji_type_count; ++index) {
        const auto type = static_cast<EmojiType>(index);
        const std::string name(emoji_type_name(type));
        SCOPED_TRACE(name);
        EXPECT_FALSE(name.empty());
        names.insert(name);
        const Calls calls = drawn(*emoji(type));
        ASSERT_GT(calls.size(), emoji_setup.size());
        // The first six calls must be exactly the set-up; six is emoji_setup.size().
        EXPECT_EQ(Calls(calls.begin(), calls.begin() + 6), emoji_setup);
        bool open = false;
        int painted = 0;
        // open tracks a path that was begun but not yet painted. Any call other than a set_ call
        // must fall inside such a path, while set_ calls may appear anywhere.
        for (auto it = calls.begin() + 6; it != calls.end(); ++it) {
            const std::string& op = *it;
            if (op == "begin_path()") {
                EXPECT_FALSE(open) << "unpainted path before " << op;
                open = true;
            } else if (op == "fill()" || op == "stroke()") {
                EXPECT_TRUE(open);
                open = false;
                ++painted;
            } else if (op.rfind("set_", 0) != 0) {
                EXPECT_TRUE(open) << op << " outside a path";
            }
        }
        EXPECT_FALSE(open);
        EXPECT_GT(painted, 0);
        // Each type's name must be what to_json writes as "emoji_type".
        const auto json = nlohmann::json::parse(emoji(type)->to_json());
        EXPECT_EQ(json["emoji_type"], name);
    }
    // The names set collapses duplicates. Reaching the full count therefore means every name is
    // distinct.
    EXPECT_EQ(names.size(), emoji_type_count);
    EXPECT_EQ(emoji_type_name(EmojiType::Target), "Target");
    EXPECT_EQ(emoji_type_name(EmojiType::ArrowRight), "ArrowRight");
    // An out-of-range type has an empty name and draws only the set-up, with no glyph.
    EXPECT_EQ(emoji_type_name(static_cast<EmojiType>(200)), "");
    EXPECT_TRUE(drawn(*emoji(static_cast<EmojiType>(200))) == emoji_setup);
}

}  // namespace
}  // namespace mirovak
