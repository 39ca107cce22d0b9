#pragma once
// Helpers of the price note and the price label: a dashed guide line and a
// filled box with black text, sized from the label's length in bytes.

#include <string>
#include <string_view>

#include "mirovak/primitives/render_context.hpp"
#include "mirovak/primitives/snapping.hpp"
#include "mirovak/primitives/types.hpp"

namespace mirovak {

// The record text's font size, or 12 without a record text.
double price_box_font_size(const PrimitiveData& data) noexcept;

// A [4, 4]-dashed stroke in the stroke colour and width, snapped; dash reset after.
void stroke_price_guide(RenderContext& context, const PrimitiveData& data,
                        const PixelSnapper& crisp, double x1, double x2, double y);

// A box of the stroke colour at (left, y - 0.7 × size), `width` × 1.4 × size,
// its corner snapped, then the label in black at (text_x, y + 0.3 × size) in
// the font "Npx sans-serif", N the size truncated to an integer.
void fill_price_box(RenderContext& context, const PrimitiveData& data, const PixelSnapper& crisp,
                    std::string_view label, double font_size, double left, double width,
                    double text_x, double y);

}  // namespace mirovak
