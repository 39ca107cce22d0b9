/*
 * Holds each emoji glyph as a constant array of drawing steps and maps an EmojiType to its array
 * by table index. draw_emoji_glyph walks the steps in order, scales box units into the pixel box
 * and issues the matching drawing-context calls. Context state such as colour and width carries
 * from one step to the next, so a glyph that sets a colour ends with an empty-colour step that
 * restores the caller's stroke colour.
 */
#include "mirovak/primitives/icons/emoji_glyphs.hpp"

#include <cmath>
#include <numbers>

namespace mirovak {

namespace {

// Step constructors in the notation of the glyph table.
constexpr GlyphStep B{GlyphOp::begin_path};
constexpr GlyphStep Z{GlyphOp::close_path};
constexpr GlyphStep F{GlyphOp::fill};
constexpr GlyphStep S{GlyphOp::stroke};
constexpr GlyphStep StarPath{GlyphOp::star};
// Values fill the front of the six-slot array and the remaining slots stay zero. Each op reads
// only the slots its helper sets.
constexpr GlyphStep M(double u, double v) { return {GlyphOp::move_to, {u, v}}; }
constexpr GlyphStep L(double u, double v) { return {GlyphOp::line_to, {u, v}}; }
constexpr GlyphStep Q(double cu, double cv, double u, double v) {
    return {GlyphOp::quadratic_curve_to, {cu, cv, u, v}};
}
constexpr GlyphStep C(double c1u, double c1v, double c2u, double c2v, double u, double v) {
    return {GlyphOp::bezier_curve_to, {c1u, c1v, c2u, c2v, u, v}};
}
constexpr GlyphStep E(double u, double v, double a, double b) {
    return {GlyphOp::ellipse, {u, v, a, b}};
}
constexpr GlyphStep R(double u, double v, double a, double b) {
    return {GlyphOp::rect, {u, v, a, b}};
}
constexpr GlyphStep A(double u, double v, double a, double start, double end) {
    return {GlyphOp::arc, {u, v, a, start, end}};
}
constexpr GlyphStep W(double width) { return {GlyphOp::stroke_width, {width}}; }
// An empty colour is resolved to the stroke colour only at replay time.
constexpr GlyphStep FillColor(std::string_view color = {}) {
    return {GlyphOp::fill_color, {}, color};
}
constexpr GlyphStep StrokeColor(std::string_view color = {}) {
    return {GlyphOp::stroke_color, {}, color};
}

constexpr double pi = std::numbers::pi;

// Coordinates are in box units, where ±1 reaches the box edge. The target's tick marks run from
// the edge to half the radius.
constexpr GlyphStep target[] = {
    B, E(0, 0, 0.9, 0.9), S, B, E(0, 0, 0.5, 0.5), S, B, E(0, 0, 0.15, 0.15), F,
    B, M(-1, 0), L(-0.5, 0), M(0.5, 0), L(1, 0), M(0, -1), L(0, -0.5), M(0, 0.5), L(0, 1), S};
constexpr GlyphStep flag[] = {B, M(-0.5, 1), L(-0.5, -1), S,
                              B, M(-0.5, -1), L(0.7, -0.5), L(-0.5, 0), Z, F};
// The widened stroke is not reset at the end of the glyph.
constexpr GlyphStep check[] = {W(3), B, M(-0.6, 0), L(-0.1, 0.5), L(0.7, -0.5), S};
constexpr GlyphStep cross[] = {W(3), B, M(-0.5, -0.5), L(0.5, 0.5), M(0.5, -0.5), L(-0.5, 0.5), S};
constexpr GlyphStep warning[] = {B, M(0, -0.8), L(0.8, 0.6), L(-0.8, 0.6), Z, S,
                                 B, M(0, -0.3), L(0, 0.15), S,
                                 B, E(0, 0.35, 0.1, 0.1), F};
constexpr GlyphStep dollar[] = {W(2.5), B, M(0, -0.9), L(0, 0.9), S,
                                B, M(0.5, -0.5), C(-0.6, -0.5, -0.6, 0, 0, 0),
                                C(0.6, 0, 0.6, 0.5, -0.5, 0.5), S};
constexpr GlyphStep lightning[] = {B, M(0.1, -0.9), L(-0.5, 0), L(0, 0), L(-0.1, 0.9),
                                   L(0.5, -0.1), L(0, -0.1), Z, F};
// The shackle is an arc of radius 0.35 box widths from angle π to 0, above a filled body.
constexpr GlyphStep lock[] = {B, R(-0.5, 0, 1, 0.7), F, W(2.5), B, A(0, 0, 0.35, pi, 0), S};
// Same as the lock, except the arc stops at 0.2π instead of 0.
constexpr GlyphStep unlock[] = {B, R(-0.5, 0, 1, 0.7), F, W(2.5), B, A(0, 0, 0.35, pi, 0.2 * pi), S};
constexpr GlyphStep bell[] = {B, M(-0.6, 0.4), Q(-0.6, -0.6, 0, -0.8), Q(0.6, -0.6, 0.6, 0.4),
                              L(-0.6, 0.4), F,
                              B, E(0, 0.4, 0.7, 0.15), F,
                              B, E(0, 0.7, 0.15, 0.15), F};
constexpr GlyphStep eye[] = {B, M(-0.9, 0), Q(0, -0.7, 0.9, 0), Q(0, 0.7, -0.9, 0), S,
                             B, E(0, 0, 0.3, 0.35), F};
constexpr GlyphStep clock[] = {B, E(0, 0, 0.8, 0.8), S,
                               W(2.5), B, M(0, 0), L(0, -0.5), M(0, 0), L(0.35, 0.2), S};
// StarPath only adds vertices, so the begin-path and close-path steps around it are still needed.
constexpr GlyphStep star[] = {B, StarPath, Z, F};
constexpr GlyphStep heart[] = {B, M(0, 0.7), C(-0.8, 0.2, -0.8, -0.5, 0, -0.2),
                               C(0.8, -0.5, 0.8, 0.2, 0, 0.7), F};
constexpr GlyphStep circle[] = {B, E(0, 0, 0.8, 0.8), F};
constexpr GlyphStep diamond[] = {B, M(0, -0.9), L(0.7, 0), L(0, 0.9), L(-0.7, 0), Z, F};
constexpr GlyphStep square[] = {B, R(-0.7, -0.7, 1.4, 1.4), F};
constexpr GlyphStep triangle[] = {B, M(0, -0.8), L(0.8, 0.7), L(-0.8, 0.7), Z, F};
constexpr GlyphStep plus[] = {W(3), B, M(0, -0.7), L(0, 0.7), M(-0.7, 0), L(0.7, 0), S};
constexpr GlyphStep minus[] = {W(3), B, M(-0.7, 0), L(0.7, 0), S};
constexpr GlyphStep question[] = {B, E(0, 0, 0.8, 0.8), S,
                                  W(2.5), B, A(0, -0.25, 0.25, pi, 0), L(0.25, 0),
                                  Q(0.25, 0.15, 0, 0.15), S,
                                  B, E(0, 0.4, 0.1, 0.1), F};
constexpr GlyphStep info[] = {B, E(0, 0, 0.8, 0.8), S, B, E(0, -0.4, 0.12, 0.12), F,
                              W(2.5), B, M(0, -0.15), L(0, 0.5), S};
constexpr GlyphStep thumbs_up[] = {B, M(-0.1, -0.8), L(0.3, -0.8), Q(0.5, -0.8, 0.5, -0.5),
                                   L(0.5, 0.1), L(-0.3, 0.1), L(-0.3, -0.3), Z, F,
                                   B, R(-0.6, 0.1, 0.8, 0.6), F};
constexpr GlyphStep thumbs_down[] = {B, M(-0.1, 0.8), L(0.3, 0.8), Q(0.5, 0.8, 0.5, 0.5),
                                     L(0.5, -0.1), L(-0.3, -0.1), L(-0.3, 0.3), Z, F,
                                     B, R(-0.6, -0.7, 0.8, 0.6), F};
// Two fills in their own colours. The trailing FillColor() restores the stroke colour for any
// later fills.
constexpr GlyphStep fire[] = {
    FillColor("#FF6B35"),
    B, M(0, 0.9), C(-0.7, 0.6, -0.8, -0.1, -0.4, -0.5), C(-0.2, -0.2, -0.1, -0.4, 0, -0.9),
    C(0.1, -0.4, 0.2, -0.2, 0.4, -0.5), C(0.8, -0.1, 0.7, 0.6, 0, 0.9), F,
    FillColor("#FFD93D"),
    B, M(0, 0.85), C(-0.4, 0.5, -0.35, 0.1, -0.15, -0.2), C(-0.05, 0, 0, -0.1, 0, -0.5),
    C(0, -0.1, 0.05, 0, 0.15, -0.2), C(0.35, 0.1, 0.4, 0.5, 0, 0.85), F,
    FillColor()};
constexpr GlyphStep rocket[] = {B, M(0, -0.9), Q(0.4, -0.5, 0.3, 0.3), L(-0.3, 0.3),
                                Q(-0.4, -0.5, 0, -0.9), F,
                                B, M(-0.3, 0.1), L(-0.6, 0.5), L(-0.3, 0.3), F,
                                B, M(0.3, 0.1), L(0.6, 0.5), L(0.3, 0.3), F,
                                B, M(-0.2, 0.3), L(0, 0.9), L(0.2, 0.3), F};
// The eye-sockets path holds both ellipses and is filled in one step. The teeth are stroked in
// their own colour, which is restored at the end.
constexpr GlyphStep skull[] = {
    B, E(0, -0.15, 0.7, 0.6), F,
    FillColor("#000000"), B, E(-0.25, -0.2, 0.15, 0.15), E(0.25, -0.2, 0.15, 0.15), F,
    FillColor(), B, R(-0.4, 0.3, 0.8, 0.4), F,
    StrokeColor("#000000"), W(1.5),
    B, M(-0.3, 0.3), L(-0.3, 0.7), M(-0.1, 0.3), L(-0.1, 0.7), M(0.1, 0.3), L(0.1, 0.7),
    M(0.3, 0.3), L(0.3, 0.7), S,
    StrokeColor()};
constexpr GlyphStep crown[] = {B, M(-0.8, 0.6), L(-0.8, -0.2), L(-0.4, 0.1), L(0, -0.7),
                               L(0.4, 0.1), L(0.8, -0.2), L(0.8, 0.6), Z, F};
constexpr GlyphStep gem[] = {B, M(-0.7, -0.3), L(-0.3, -0.8), L(0.3, -0.8), L(0.7, -0.3), Z, F,
                             B, M(-0.7, -0.3), L(0.7, -0.3), L(0, 0.9), Z, F,
                             W(1.5),
                             B, M(-0.3, -0.8), L(-0.2, -0.3), L(0, 0.9),
                             M(0.3, -0.8), L(0.2, -0.3), L(0, 0.9), S};
constexpr GlyphStep poop[] = {
    B, M(0, -0.8), C(0.3, -0.8, 0.4, -0.5, 0.2, -0.4), C(0.5, -0.3, 0.6, 0, 0.4, 0.2),
    C(0.7, 0.3, 0.8, 0.7, 0, 0.9), C(-0.8, 0.7, -0.7, 0.3, -0.4, 0.2),
    C(-0.6, 0, -0.5, -0.3, -0.2, -0.4), C(-0.4, -0.5, -0.3, -0.8, 0, -0.8), F,
    FillColor("#FFFFFF"), B, E(-0.2, 0.1, 0.1, 0.1), E(0.2, 0.1, 0.1, 0.1), F,
    FillColor()};
// Ends by restoring both the fill and stroke colour, since the glyph changes both.
constexpr GlyphStep frogger[] = {
    FillColor("#6B8E23"), B, E(0, 0.1, 0.9, 0.7), F,
    B, E(-0.4, -0.3, 0.35, 0.3), E(0.4, -0.3, 0.35, 0.3), F,
    FillColor("#FFFFFF"), B, E(-0.4, -0.3, 0.25, 0.2), E(0.4, -0.3, 0.25, 0.2), F,
    FillColor("#000000"), B, E(-0.35, -0.3, 0.1, 0.1), E(0.35, -0.3, 0.1, 0.1), F,
    StrokeColor("#4a6b1a"), W(2), B, M(-0.5, 0.3), Q(0, 0.6, 0.5, 0.3), S,
    FillColor("#ff9999"), B, E(-0.65, 0.15, 0.15, 0.1), E(0.65, 0.15, 0.15, 0.1), F,
    FillColor(), StrokeColor()};
constexpr GlyphStep frog[] = {
    FillColor("#629632"),
    B, M(0, -0.5), C(0.6, -0.5, 0.95, 0, 0.85, 0.55), C(0.75, 0.95, -0.75, 0.95, -0.85, 0.55),
    C(-0.95, 0, -0.6, -0.5, 0, -0.5), Z, F,
    FillColor("#FFFFFF"), B, E(-0.32, -0.05, 0.38, 0.38), E(0.32, -0.05, 0.38, 0.38), F,
    FillColor("#629632"), B, E(-0.32, -0.25, 0.4, 0.22), E(0.32, -0.25, 0.4, 0.22), F,
    FillColor("#000000"), B, E(-0.22, 0.02, 0.14, 0.18), E(0.22, 0.02, 0.14, 0.18), F,
    FillColor("#4a7a2a"), B, M(-0.6, 0.5), Q(0, 0.8, 0.6, 0.5), Q(0, 0.65, -0.6, 0.5), Z, F,
    FillColor("#1a1a1a"), B, E(0, -0.45, 0.7, 0.12), F, B, R(-0.4, -0.95, 0.8, 0.5), F,
    B, E(0, -0.95, 0.4, 0.1), F,
    FillColor(), StrokeColor()};
constexpr GlyphStep arrow_up[] = {B, M(0, -0.8), L(-0.5, 0), L(-0.2, 0), L(-0.2, 0.8),
                                  L(0.2, 0.8), L(0.2, 0), L(0.5, 0), Z, F};
constexpr GlyphStep arrow_down[] = {B, M(0, 0.8), L(-0.5, 0), L(-0.2, 0), L(-0.2, -0.8),
                                    L(0.2, -0.8), L(0.2, 0), L(0.5, 0), Z, F};
constexpr GlyphStep arrow_left[] = {B, M(-0.8, 0), L(0, -0.5), L(0, -0.2), L(0.8, -0.2),
                                    L(0.8, 0.2), L(0, 0.2), L(0, 0.5), Z, F};
constexpr GlyphStep arrow_right[] = {B, M(0.8, 0), L(0, -0.5), L(0, -0.2), L(-0.8, -0.2),
                                     L(-0.8, 0.2), L(0, 0.2), L(0, 0.5), Z, F};

// The JSON name and the steps of one glyph; the steps span views the constant arrays above.
struct GlyphEntry {
    std::string_view name;
    std::span<const GlyphStep> steps;
};

// In EmojiType order.
constexpr std::array<GlyphEntry, emoji_type_count> glyphs{{
    {"Target", target},         {"Flag", flag},
    {"Check", check},           {"Cross", cross},
    {"Warning", warning},       {"Dollar", dollar},
    {"Lightning", lightning},   {"Lock", lock},
    {"Unlock", unlock},         {"Bell", bell},
    {"Eye", eye},               {"Clock", clock},
    {"Star", star},             {"Heart", heart},
    {"Circle", circle},         {"Diamond", diamond},
    {"Square", square},         {"Triangle", triangle},
    {"Plus", plus},             {"Minus", minus},
    {"Question", question},     {"Info", info},
    {"ThumbsUp", thumbs_up},    {"ThumbsDown", thumbs_down},
    {"Fire", fire},             {"Rocket", rocket},
    {"Skull", skull},           {"Crown", crown},
    {"Gem", gem},               {"Poop", poop},
    {"Frogger", frogger},       {"Frog", frog},
    {"ArrowUp", arrow_up},      {"ArrowDown", arrow_down},
    {"ArrowLeft", arrow_left},  {"ArrowRight", arrow_right},
}};

// The enum value is used directly as the table index. A value of 36 or more, for example one
// produced by casting, gives null.
const GlyphEntry* find_glyph(EmojiType type) noexcept {
    const auto index = static_cast<std::size_t>(type);
    return index < glyphs.size() ? &glyphs[index] : nullptr;
}

// Ten vertices alternating between the outer radius and 0.4 of it, the
// first straight up.
void star_path(RenderContext& context, const IconBox& box) {
    for (int k = 0; k < 10; ++k) {
        // Angles step by 36° from π/2. For k = 0, cos is 0 and sin is 1, so the first vertex is
        // radius_y straight above the centre.
        const double angle = pi / 2 + k * pi / 5;
        // Even k lands on the outer radius and odd k on the inner 0.4 radius. That gives five
        // points and five notches.
        const double factor = k % 2 == 0 ? 1.0 : 0.4;
        const double x = box.center_x + factor * box.radius_x * std::cos(angle);
        // y is subtracted because pixel y grows downward, which puts angle π/2 at the top.
        const double y = box.center_y - factor * box.radius_y * std::sin(angle);
        if (k == 0) {
            context.move_to(x, y);
        } else {
            context.line_to(x, y);
        }
    }
}

}  // namespace

// Falls back to an empty name when find_glyph finds no entry.
std::string_view emoji_type_name(EmojiType type) noexcept {
    const GlyphEntry* entry = find_glyph(type);
    return entry ? entry->name : std::string_view{};
}

// Falls back to an empty span when find_glyph finds no entry.
std::span<const GlyphStep> emoji_glyph(EmojiType type) noexcept {
    const GlyphEntry* entry = find_glyph(type);
    return entry ? entry->steps : std::span<const GlyphStep>{};
}

void draw_emoji_glyph(RenderContext& context, std::span<const GlyphStep> steps,
                      const IconBox& box, std::string_view stroke) {
    // Example: with center_x 100 and radius_x 20, u = 0.5 maps to x 110.
    const auto x = [&box](double u) { return box.center_x + u * box.radius_x; };
    const auto y = [&box](double v) { return box.center_y + v * box.radius_y; };
    for (const GlyphStep& step : steps) {
        const auto& v = step.values;
        switch (step.op) {
            case GlyphOp::begin_path: context.begin_path(); break;
            case GlyphOp::move_to: context.move_to(x(v[0]), y(v[1])); break;
            case GlyphOp::line_to: context.line_to(x(v[0]), y(v[1])); break;
            case GlyphOp::quadratic_curve_to:
                context.quadratic_curve_to(x(v[0]), y(v[1]), x(v[2]), y(v[3]));
                break;
            case GlyphOp::bezier_curve_to:
                context.bezier_curve_to(x(v[0]), y(v[1]), x(v[2]), y(v[3]), x(v[4]), y(v[5]));
                break;
            case GlyphOp::ellipse:
                // Always a whole, unrotated ellipse from 0 to 2π. Each radius scales by its own
                // box axis.
                context.ellipse(x(v[0]), y(v[1]), v[2] * box.radius_x, v[3] * box.radius_y, 0.0,
                                0.0, 2.0 * pi);
                break;
            case GlyphOp::rect:
                context.rect(x(v[0]), y(v[1]), v[2] * box.radius_x, v[3] * box.radius_y);
                break;
            case GlyphOp::arc:
                // The radius scales by radius_x alone, so arcs stay circular on a box that is not
                // square. The angles are passed through unchanged.
                context.arc(x(v[0]), y(v[1]), v[2] * box.radius_x, v[3], v[4]);
                break;
            case GlyphOp::close_path: context.close_path(); break;
            case GlyphOp::fill: context.fill(); break;
            case GlyphOp::stroke: context.stroke(); break;
            // The width is in pixels and is not scaled by the box. It stays in force for the later
            // steps.
            case GlyphOp::stroke_width: context.set_stroke_width(v[0]); break;
            case GlyphOp::fill_color:
                // An empty step colour means the stroke colour passed in by the caller.
                context.set_fill_color(step.color.empty() ? stroke : step.color);
                break;
            case GlyphOp::stroke_color:
                context.set_stroke_color(step.color.empty() ? stroke : step.color);
                break;
            case GlyphOp::star: star_path(context, box); break;
        }
    }
}

}  // namespace mirovak
