#pragma once
// Label texts, the band colour and the drawing set-up shared by the
// measurement tools.
//
//   price difference                 "12.50"            |price2 − price1|, two decimals
//   percentage                       "10.00%"           of price1; 0 when price1 is 0
//   price difference with percentage "10.00 (10.00%)"
//   bar count                        "20 bars" / "20"   |bar2 − bar1|, whole, ties to even
//
// A label with a number that is not finite (from NaN or overflowing input) is
// empty, and the tools draw no empty label.

#include <string>
#include <string_view>

#include "mirovak/primitives/render_context.hpp"
#include "mirovak/primitives/types.hpp"

namespace mirovak {

std::string price_difference_label(double price1, double price2);
std::string percentage_label(double price1, double price2);
std::string price_difference_with_percentage_label(double price1, double price2);
std::string bar_count_label(double bar1, double bar2, bool with_unit);

// The stroke colour text with the alpha digits "40" appended.
std::string band_color(std::string_view stroke);

// The edges: set_stroke_color (stroke colour), set_line_style solid,
// set_stroke_width (width).
void begin_measure_edges(RenderContext& context, const PrimitiveData& data);

// The labels: set_fill_color (stroke colour), set_font 12 px sans-serif.
void begin_measure_labels(RenderContext& context, const PrimitiveData& data);

}  // namespace mirovak
