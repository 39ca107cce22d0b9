#pragma once
// Labels of drawing tools. A drawing configured with a text (the content given
// to Chart.text, note, callout, ...) gets it as the created tool's label, and
// the label is drawn at the tool's text anchor after the tool itself:
//
//     render_configured_tool(*tool, config.text, context, backend);
//
// A drawing without a configured text is only rendered; its tool's own label
// (a factory default such as "Text") is not drawn.

#include <optional>
#include <string>
#include <string_view>

#include "mirovak/primitives/primitive.hpp"
#include "mirovak/render/svg_backend.hpp"

namespace mirovak {

// Sets the words of the tool's label to `content`, keeping the factory label's
// font and alignment, or adding a label made by PrimitiveText::make.
void apply_configured_text(Primitive& tool, std::string_view content);

// Draws the tool's label, when it has words and the tool gives an anchor: one
// text element in the anchor's colour and the label's font size and weight,
// aligned by the label's h_align, centred vertically on the anchor and turned
// about it by the anchor's rotation; behind it, when the anchor names a
// background, a rectangle of that colour sized from the estimated text width
// (bytes × 0.6 × font size) by 1.4 × font size, grown by the padding.
void draw_tool_label(SvgBackend& backend, const Primitive& tool, const RenderContext& context);

// The tool's render, preceded by apply_configured_text and followed by
// draw_tool_label when the drawing was configured with a text.
void render_configured_tool(Primitive& tool, const std::optional<std::string>& configured_text,
                            RenderContext& context, SvgBackend& backend);

}  // namespace mirovak
