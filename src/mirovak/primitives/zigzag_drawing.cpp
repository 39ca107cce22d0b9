/*
 * Draws the zig-zag tools on a render context. The constructor maps the anchor points to screen
 * vertices once, begins the record's stroke and strokes the full zig-zag. After that, callers can
 * stroke guide paths through chosen vertices and draw labels beside them. The object holds
 * references to the context and the record, so it must not outlive either.
 */
#include "mirovak/primitives/zigzag_drawing.hpp"

#include "mirovak/primitives/stroke.hpp"

namespace mirovak {

ZigzagDrawing::ZigzagDrawing(RenderContext& context, const PrimitiveData& data,
                             std::span<const PrimitivePoint> points)
    : context_(context), data_(data), crisp_(context.dpr()), vertices_(to_screen(context, points)) {
    begin_stroke(context_, data_);
    stroke_through(vertices_);
}

void ZigzagDrawing::stroke_through(std::span<const ScreenPoint> vertices) {
    stroke_vertices(context_, vertices, crisp_);
}

void ZigzagDrawing::stroke_through(std::initializer_list<std::size_t> indices) {
    context_.begin_path();
    bool first = true;
    for (std::size_t index : indices) {
        // Indices past the last vertex are skipped, and the first valid index starts the path, so
        // a guide through a missing point joins the remaining ones.
        if (index >= vertices_.size()) continue;
        const ScreenPoint at = vertices_[index];
        if (first) {
            context_.move_to(crisp_(at.x), crisp_(at.y));
        } else {
            context_.line_to(crisp_(at.x), crisp_(at.y));
        }
        first = false;
    }
    context_.stroke();
}

void ZigzagDrawing::draw_labels(const PointLabels& labels) {
    context_.set_fill_color(data_.color.stroke);
    context_.set_font(labels.font);
    // Without centring, the context keeps whatever text alignment it already had.
    if (labels.centred) {
        context_.set_text_align(CanvasTextAlign::Center);
        context_.set_text_baseline(CanvasTextBaseline::Middle);
    }
    for (std::size_t k = 0; k < vertices_.size() && k < labels.texts.size(); ++k) {
        if (labels.texts[k].empty()) continue;
        double offset_y = 15.0;
        // Explicit offsets win. When the offsets list is non-empty but shorter than the texts, the
        // later labels use the 15 px default without the wave rule.
        if (k < labels.offsets_y.size()) {
            offset_y = labels.offsets_y[k];
        } else if (labels.offsets_y.empty() && k > 0 && vertices_[k].y < vertices_[k - 1].y) {
            offset_y = -15.0;  // a top of the wave
        }
        context_.fill_text(labels.texts[k], vertices_[k].x + labels.offset_x,
                           vertices_[k].y + offset_y);
    }
}

}  // namespace mirovak
