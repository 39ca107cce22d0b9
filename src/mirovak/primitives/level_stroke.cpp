/*
 * Sets the stroke for one level. The colour falls back to the tool's stroke colour and the width
 * to the tool's width. The dash comes from the level's style through level_style_dash, with
 * `otherwise_dash` passed along for it to use.
 */
#include "mirovak/primitives/level_stroke.hpp"

#include "mirovak/primitives/stroke.hpp"

namespace mirovak {

void begin_level_stroke(RenderContext& context, const PrimitiveData& data,
                        const FibLevelConfig& level, std::span<const double> otherwise_dash) {
    // An absent level colour uses the tool's stroke colour, so levels without their own colour
    // match the tool.
    context.set_stroke_color(level.color ? std::string_view(*level.color)
                                         : std::string_view(data.color.stroke));
    context.set_stroke_width(level.width.value_or(data.width));
    context.set_line_dash(level_style_dash(level.style, otherwise_dash));
}

}  // namespace mirovak
