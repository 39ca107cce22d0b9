#pragma once
// The 36 built-in emoji glyphs as data: each glyph is a list of drawing steps
// in box units, replayed through the drawing context by draw_emoji_glyph.
// A point (u, v) is the pixel (cx + u·rx, cy + v·ry) of the icon box, v = −1
// at its top; sizes scale the same way, arc radii by rx alone.

#include <array>
#include <cstdint>
#include <span>
#include <string_view>

#include "mirovak/primitives/icons/icon_box.hpp"
#include "mirovak/primitives/render_context.hpp"

namespace mirovak {

enum class EmojiType : std::uint8_t {
    Target, Flag, Check, Cross, Warning, Dollar, Lightning, Lock, Unlock, Bell, Eye, Clock,
    Star, Heart, Circle, Diamond, Square, Triangle, Plus, Minus, Question, Info, ThumbsUp,
    ThumbsDown, Fire, Rocket, Skull, Crown, Gem, Poop, Frogger, Frog, ArrowUp, ArrowDown,
    ArrowLeft, ArrowRight,
};

inline constexpr std::size_t emoji_type_count = 36;

// The JSON name ("Target" ... "ArrowRight"); empty for a value out of range.
std::string_view emoji_type_name(EmojiType type) noexcept;

enum class GlyphOp : std::uint8_t {
    begin_path,
    move_to,             // u, v
    line_to,             // u, v
    quadratic_curve_to,  // control u, v, end u, v
    bezier_curve_to,     // control 1 u, v, control 2 u, v, end u, v
    ellipse,             // centre u, v, radii a·rx, b·ry; whole ellipse
    rect,                // corner u, v, size a·rx × b·ry
    arc,                 // centre u, v, radius a·rx, start and end angle
    close_path,
    fill,
    stroke,
    stroke_width,        // pixels
    fill_color,          // `color`; empty means the stroke colour
    stroke_color,        // `color`; empty means the stroke colour
    star,                // five-pointed star path, inner radius 0.4
};

struct GlyphStep {
    GlyphOp op = GlyphOp::begin_path;
    std::array<double, 6> values{};
    std::string_view color{};
};

// The steps of a glyph; empty for a value out of range.
std::span<const GlyphStep> emoji_glyph(EmojiType type) noexcept;

// Replays `steps` in the box; `stroke` stands for the empty colour.
void draw_emoji_glyph(RenderContext& context, std::span<const GlyphStep> steps,
                      const IconBox& box, std::string_view stroke);

}  // namespace mirovak
