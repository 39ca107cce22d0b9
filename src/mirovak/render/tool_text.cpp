/*
 * Draws the configured text of a drawing tool. render_configured_tool writes the configured words
 * into the tool's label, renders the tool, then draws the label at the anchor the tool reports for
 * the context. The background box is estimated from the byte count rather than measured, and with
 * a rotated anchor it is turned with the text about the anchor and filled as a polygon.
 */
#include "mirovak/render/tool_text.hpp"

#include <array>
#include <cmath>
#include <numbers>

#include "mirovak/render/path.hpp"

namespace mirovak {
namespace {

// Horizontal extent of a text of `width` drawn at x with the given alignment.
double text_left(TextAlign align, double x, double width) noexcept {
    switch (align) {
        case TextAlign::Start: return x;
        case TextAlign::Center: return x - width / 2;
        case TextAlign::End: return x - width;
    }
    // Reached only for a value outside the three enumerators.
    return x;
}

void fill_background(SvgBackend& backend, const TextAnchor& anchor, Color color, double left,
                     double top, double width, double height) {
    // Only an exact zero takes the plain rectangle.
    if (anchor.rotation == 0.0) {
        backend.fill_rect(left, top, width, height, color);
        return;
    }
    // The rectangle turns with the text, about the anchor.
    const double cosine = std::cos(anchor.rotation);
    const double sine = std::sin(anchor.rotation);
    const std::array<std::pair<double, double>, 4> corners{
        {{left, top}, {left + width, top}, {left + width, top + height}, {left, top + height}}};
    std::array<std::pair<double, double>, 4> turned;
    for (std::size_t i = 0; i < corners.size(); ++i) {
        const double dx = corners[i].first - anchor.x;
        const double dy = corners[i].second - anchor.y;
        // Each corner's offset from the anchor is turned by the angle; with y pointing down, a
        // quarter turn moves a corner one unit right of the anchor to one unit below it.
        turned[i] = {anchor.x + dx * cosine - dy * sine, anchor.y + dx * sine + dy * cosine};
    }
    backend.fill_path(Path::polygon(turned).commands, SolidFill{color});
}

}  // namespace

void apply_configured_text(Primitive& tool, std::string_view content) {
    std::optional<PrimitiveText>& label = tool.data_mut().text;
    if (label) {
        // Only the words change, so an existing label keeps its font and alignment.
        label->content = std::string(content);
    } else {
        label = PrimitiveText::make(content);
    }
}

void draw_tool_label(SvgBackend& backend, const Primitive& tool, const RenderContext& context) {
    const std::optional<PrimitiveText>& label = tool.data().text;
    if (!label || label->content.empty()) return;
    const std::optional<TextAnchor> anchor = tool.text_anchor(context);
    if (!anchor) return;
    const double font_size = label->font_size;
    // Also rejects a NaN size, for which the comparison is false.
    if (!(font_size > 0)) return;

    if (anchor->background) {
        // A colour that does not parse skips the box, but the text is still drawn.
        if (const auto color = Color::from_css(*anchor->background)) {
            const double width = static_cast<double>(label->content.size()) * 0.6 * font_size;
            const double height = 1.4 * font_size;
            // With the Middle baseline the box is centred on anchor.y. Five bytes at size 10,
            // centred, padding 2: width 30, height 14, left x − 17, top y − 9, box 34 by 18.
            fill_background(backend, *anchor, *color,
                            text_left(label->h_align, anchor->x, width) - anchor->padding,
                            anchor->y - height / 2 - anchor->padding, width + 2 * anchor->padding,
                            height + 2 * anchor->padding);
        }
    }

    TextStyle style;
    style.font_size = font_size;
    // An anchor colour that does not parse falls back to white.
    style.color = Color::from_css_or(anchor->color, Color::white());
    style.weight = label->bold ? FontWeight::Bold : FontWeight::Normal;
    style.align = label->h_align;
    style.baseline = TextBaseline::Middle;
    if (anchor->rotation == 0.0) {
        backend.text(label->content, style, anchor->x, anchor->y);
    } else {
        // The anchor's rotation is in radians; the backend is given degrees.
        backend.rotated_text(label->content, style, anchor->x, anchor->y,
                             anchor->rotation * (180.0 / std::numbers::pi));
    }
}

void render_configured_tool(Primitive& tool, const std::optional<std::string>& configured_text,
                            RenderContext& context, SvgBackend& backend) {
    if (configured_text) apply_configured_text(tool, *configured_text);
    tool.render(context, false);
    // Drawn after the render, so the label's elements follow the tool's.
    if (configured_text) draw_tool_label(backend, tool, context);
}

}  // namespace mirovak
