#pragma once
// Label placement rules shared by the drawing tools. Each returns no anchor
// when the record has no text or its content is empty, and otherwise an
// anchor in the record's stroke colour.
//
//   label_text            the text to place, or null (absent or empty content)
//   align_offset          -distance / 0 / +distance for Start / Center / End
//   segment_label_anchor  along a segment, rotated with it (two-point tools)
//   horizontal_label_anchor  along a horizontal line running to the right edge
//   box_text_anchor       inside a pixel box (10 px insets, half a font size)
//   points_box_text_anchor  the same over the box enclosing a list of points

#include <optional>
#include <span>

#include "mirovak/primitives/render_context.hpp"
#include "mirovak/primitives/screen_path.hpp"
#include "mirovak/primitives/types.hpp"

namespace mirovak {

const PrimitiveText* label_text(const PrimitiveData& data) noexcept;

// The size a host gives a label's words: UTF-8 bytes × 0.6 × font size wide,
// 1.4 × font size tall (centred on the anchor's y).
double label_width(const PrimitiveText& text) noexcept;
double label_height(const PrimitiveText& text) noexcept;

// The anchor x that puts a label of width `width`, aligned by `align`, with its
// left edge at `left`.
double anchor_x_for_left(TextAlign align, double left, double width) noexcept;

double align_offset(TextAlign align, double distance) noexcept;

// The direction (dx, dy)'s angle folded into -π/2 .. π/2: text along it never
// reads upside down.
double upright_rotation(double dx, double dy) noexcept;

// The unit normal (-dy, dx) / length; (0, -1), straight up, when the length is
// not above `shortest`.
ScreenPoint unit_normal(double dx, double dy, double shortest) noexcept;

// Fractions along the segment for h_align Start/Center/End and the distance
// from it (font_size × 0.5 + offset_base). Lines use the defaults; pitchforks
// and Gann fans use {0.2, 0.8, 5.0}.
struct SegmentLabelRule {
    double start_fraction = 0.0;
    double end_fraction = 1.0;
    double offset_base = 8.0;
};

// Segment in pixels. The rotation is the segment's angle folded into
// -π/2 .. π/2; the Start side stays above the line for either direction.
std::optional<TextAnchor> segment_label_anchor(const PrimitiveData& data, double x1, double y1,
                                               double x2, double y2,
                                               const SegmentLabelRule& rule = {});

// Segment between two anchor points, mapped through the context.
std::optional<TextAnchor> segment_label_anchor(const PrimitiveData& data,
                                               const RenderContext& context, PrimitivePoint p1,
                                               PrimitivePoint p2,
                                               const SegmentLabelRule& rule = {});

// The line at pixel height y runs from x = left to the chart's right edge. The
// label sits 50 px right of left (Start), midway (Center) or 50 px short of
// the edge (End), and above (Start), on or below (End) the line by half a
// font size + 8.
std::optional<TextAnchor> horizontal_label_anchor(const PrimitiveData& data,
                                                  const RenderContext& context, double left,
                                                  double y);

struct PixelBox {
    double left = 0.0;
    double right = 0.0;
    double top = 0.0;
    double bottom = 0.0;
};

std::optional<TextAnchor> box_text_anchor(const PrimitiveData& data, const PixelBox& box);

// The box from the smallest to the largest bar and price of the points (a
// NaN coordinate never wins over a number); no anchor for an empty list.
std::optional<TextAnchor> points_box_text_anchor(const PrimitiveData& data,
                                                 const RenderContext& context,
                                                 std::span<const PrimitivePoint> points);

}  // namespace mirovak
