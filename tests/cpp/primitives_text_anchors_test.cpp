/*
 * Checks where label anchors land for segments, boxes and point sets. segment_label_anchor places
 * text along a segment at a fraction chosen by the horizontal alignment, offset from it by the
 * vertical alignment, and rotated with the segment. box_text_anchor aligns text inside a pixel
 * box, and points_box_text_anchor maps points through the context into such a box. labelled builds
 * the text data and expect_anchor checks every anchor field.
 */
#include "mirovak/primitives/text_anchors.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <numbers>
#include <vector>

#include "support/recording_context.hpp"

namespace mirovak {
namespace {

PrimitiveData labelled(TextAlign h_align, TextAlign v_align, double font_size = 14.0) {
    PrimitiveData data = PrimitiveData::make("trend_line", "Trend Line", "#FF0000", 2.0);
    data.text = PrimitiveText::make("label");
    data.text->h_align = h_align;
    data.text->v_align = v_align;
    data.text->font_size = font_size;
    return data;
}

// Besides position and rotation, every anchor must carry the stroke colour, no background and zero
// padding.
void expect_anchor(const std::optional<TextAnchor>& anchor, double x, double y, double rotation) {
    ASSERT_TRUE(anchor.has_value());
    EXPECT_EQ(anchor->color, "#FF0000");
    EXPECT_DOUBLE_EQ(anchor->x, x);
    EXPECT_DOUBLE_EQ(anchor->y, y);
    EXPECT_DOUBLE_EQ(anchor->rotation, rotation);
    EXPECT_FALSE(anchor->background.has_value());
    EXPECT_EQ(anchor->padding, 0.0);
}

TEST(SegmentLabel, NoAnchorWithoutTextOrWithEmptyContent) {
    PrimitiveData data = PrimitiveData::make("ray", "Ray", "#FF0000", 2.0);
    EXPECT_FALSE(segment_label_anchor(data, 0, 0, 10, 10).has_value());
    data.text = PrimitiveText::make("");
    EXPECT_FALSE(segment_label_anchor(data, 0, 0, 10, 10).has_value());
}

TEST(SegmentLabel, HorizontalSegmentInBothDirections) {
    struct Case {
        double x1, x2;
        TextAlign h, v;
        double x, y;
    };
    // The segment runs from x 100 to 300 at y 200. Center takes the midpoint 200, while Start and
    // End take the first and second endpoints. The vertical offset is 15, with Start above at 185
    // and End below at 215.
    const Case cases[] = {
        {100, 300, TextAlign::Center, TextAlign::Start, 200, 185},
        {100, 300, TextAlign::Center, TextAlign::End, 200, 215},
        {100, 300, TextAlign::Center, TextAlign::Center, 200, 200},
        {100, 300, TextAlign::Start, TextAlign::Start, 100, 185},
        {100, 300, TextAlign::End, TextAlign::Start, 300, 185},
        // Right to left: still unrotated and Start still above the line.
        {300, 100, TextAlign::Center, TextAlign::Start, 200, 185},
        {300, 100, TextAlign::Center, TextAlign::End, 200, 215},
        {300, 100, TextAlign::Start, TextAlign::Start, 300, 185},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::format_number(c.x1) + "->" + testing::format_number(c.x2));
        expect_anchor(segment_label_anchor(labelled(c.h, c.v), c.x1, 200, c.x2, 200), c.x, c.y, 0.0);
    }
}

TEST(SegmentLabel, ZeroLengthSegmentPutsStartBelowThePoint) {
    // With no direction to follow, the Start offset of 15 goes downward, from y 60 to 75.
    expect_anchor(segment_label_anchor(labelled(TextAlign::Center, TextAlign::Start), 50, 60, 50, 60),
                  50, 75, 0.0);
}

TEST(SegmentLabel, SteepSegmentsFoldTheRotation) {
    // Down-left diagonal: angle 3π/4 folds to -π/4; the normal is reversed.
    const auto anchor = segment_label_anchor(labelled(TextAlign::Center, TextAlign::Start), 100,
                                             100, 0, 200);
    // The midpoint is (50,150), and the 15 px offset splits evenly over both axes, 15/√2 each.
    const double d = 15.0 / std::numbers::sqrt2;
    expect_anchor(anchor, 50 - d, 150 - d, -std::numbers::pi / 4);

    // Straight up: -π/2 stays, Start lies to the left.
    expect_anchor(segment_label_anchor(labelled(TextAlign::Center, TextAlign::Start), 10, 100, 10, 0),
                  -5, 50, -std::numbers::pi / 2);
}

TEST(SegmentLabel, CustomFractionsAndDistance) {
    // Fractions 0.2 and 0.8 put Start at x 20 and End at x 80 on a 100 px segment. With font 10
    // the offset is 5 + 5 = 10, End below and Start above.
    const SegmentLabelRule rule{0.2, 0.8, 5.0};
    expect_anchor(segment_label_anchor(labelled(TextAlign::Start, TextAlign::End, 10), 0, 0, 100, 0,
                                       rule),
                  20, 10, 0.0);
    expect_anchor(segment_label_anchor(labelled(TextAlign::End, TextAlign::Start, 10), 0, 0, 100, 0,
                                       rule),
                  80, -10, 0.0);
}

TEST(SegmentLabel, MapsPointsThroughTheContext) {
    testing::RecordingContext context;
    context.x_of_bar = [](double bar) { return bar * 10; };
    context.y_of_price = [](double price) { return 500 - price; };
    // Bars 10 and 30 map to x 100 and 300, and price 300 maps to y 200, which reproduces the
    // horizontal case's (200, 185).
    expect_anchor(segment_label_anchor(labelled(TextAlign::Center, TextAlign::Start), context,
                                       {10, 300}, {30, 300}),
                  200, 185, 0.0);
}

TEST(BoxTextAnchor, AlignmentsInsideTheBox) {
    struct Case {
        TextAlign h, v;
        double x, y;
    };
    const Case cases[] = {
        {TextAlign::Start, TextAlign::Start, 110, 217},
        {TextAlign::Center, TextAlign::Center, 200, 250},
        {TextAlign::End, TextAlign::End, 290, 283},
    };
    for (const auto& c : cases) {
        // The box is given as left 100, right 300, top 200, bottom 300. Start moves in 10 and 17
        // (10 plus half the 14 px font), End moves the same distances in from the far edges, and
        // Center takes the middle (200, 250).
        expect_anchor(box_text_anchor(labelled(c.h, c.v), {100, 300, 200, 300}), c.x, c.y, 0.0);
    }
}

TEST(BoxTextAnchor, PointsBoxIgnoresNanCoordinates) {
    testing::RecordingContext context;
    context.y_of_price = [](double price) { return 1000 - price; };
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const std::vector<PrimitivePoint> points{{nan, 700}, {100, nan}, {300, 800}, {200, 750}};
    // NaN is dropped per coordinate, not per point. x spans 100–300, including the point whose
    // price is NaN, and y spans 200–300 from prices 800 down to 700. Start/End therefore gives 100
    // + 10 and 300 − 17.
    expect_anchor(points_box_text_anchor(labelled(TextAlign::Start, TextAlign::End), context, points),
                  110, 300 - 10 - 7, 0.0);
    // With no points there is no box and so no anchor.
    EXPECT_FALSE(points_box_text_anchor(labelled(TextAlign::Start, TextAlign::End), context, {})
                     .has_value());
}

}  // namespace
}  // namespace mirovak
