/*
 * Implements the shared stroke helpers on RenderContext. Tools bracket their strokes with
 * begin_stroke and end_stroke so one record's dash pattern does not carry into later drawing. The
 * line helpers only build and stroke a path and leave colour, width and dash as they were set.
 */
#include "mirovak/primitives/stroke.hpp"

namespace mirovak {

void begin_stroke(RenderContext& context, const PrimitiveData& data) {
    context.set_stroke_color(data.color.stroke);
    context.set_stroke_width(data.width);
    context.set_line_dash(dash_pattern(data.style));
}

void end_stroke(RenderContext& context) { context.set_line_dash({}); }

void begin_solid_stroke(RenderContext& context, const PrimitiveData& data) {
    context.set_stroke_color(data.color.stroke);
    context.set_stroke_width(data.width);
    // The record's style is ignored here: the dash is cleared, so the stroke is solid.
    end_stroke(context);
}

void stroke_line(RenderContext& context, double x1, double y1, double x2, double y2) {
    context.begin_path();
    context.move_to(x1, y1);
    context.line_to(x2, y2);
    context.stroke();
}

void stroke_segment(RenderContext& context, const PixelSnapper& crisp, double x1, double y1,
                    double x2, double y2) {
    // All four coordinates go through the same snapper, so both ends land on device-pixel centres.
    stroke_line(context, crisp(x1), crisp(y1), crisp(x2), crisp(y2));
}

void stroke_styled_segment(RenderContext& context, const PrimitiveData& data,
                           const PixelSnapper& crisp, double x1, double y1, double x2, double y2) {
    begin_stroke(context, data);
    stroke_segment(context, crisp, x1, y1, x2, y2);
    end_stroke(context);
}

void stroke_full_height(RenderContext& context, double x, double height) {
    stroke_line(context, x, 0.0, x, height);
}

std::span<const double> level_style_dash(std::string_view style,
                                         std::span<const double> otherwise) noexcept {
    // These text names map to the same patterns as the matching PrimitiveLineStyle values.
    if (style == "dotted") return dash_pattern(PrimitiveLineStyle::dotted);
    if (style == "dashed") return dash_pattern(PrimitiveLineStyle::dashed);
    if (style == "large_dashed") return dash_pattern(PrimitiveLineStyle::largedashed);
    if (style == "sparse_dotted") return dash_pattern(PrimitiveLineStyle::sparsedotted);
    return otherwise;
}

}  // namespace mirovak
