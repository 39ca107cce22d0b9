#pragma once
// The Elliott wave tools: a zig-zag through the wave's points with a label
// at each turning point that sits above tops and below bottoms.
//
//   draw_wave          the drawing every wave tool shares
//   ElliottWave<Tool, N>  a wave over a fixed number of points; the tool gives
//                      `static constexpr PointLabels labels` and, for the
//                      triangle, a `show_trendlines` flag

#include <array>
#include <string_view>

#include "mirovak/primitives/point_list_tool.hpp"
#include "mirovak/primitives/zigzag_drawing.hpp"

namespace mirovak {

// Stroke set-up and zig-zag; with `trendlines` dashed paths through points
// 0, 2, 4 and 1, 3, 5 at 0.7 × the width (left at that width); the dash
// reset; then, when `show_labels`, the labels.
void draw_wave(RenderContext& context, const PrimitiveData& data,
               std::span<const PrimitivePoint> points, bool show_labels,
               const PointLabels& labels, bool trendlines = false);

// Labels centred on their position, 12 px, following the wave.
constexpr PointLabels centred_wave_labels(std::span<const std::string_view> texts) {
    return PointLabels{texts, {}, 0.0, "12px sans-serif", true};
}

template <typename Tool, std::size_t N>
class ElliottWave : public FixedPointsTool<Tool, N> {
public:
    static constexpr PrimitiveKind tool_kind = PrimitiveKind::Patterns;

    bool show_labels = true;

    // The given points in order; missing ones are (0, 0).
    static std::unique_ptr<Primitive> create(std::span<const PrimitivePoint> points,
                                             std::string_view color) {
        return std::make_unique<Tool>(PrimitiveBase<Tool>::factory_data(color, 2.0), points);
    }

    using FixedPointsTool<Tool, N>::FixedPointsTool;

    void render(RenderContext& context, bool) const override {
        bool trendlines = false;
        if constexpr (requires { &Tool::show_trendlines; }) {
            trendlines = static_cast<const Tool&>(*this).show_trendlines;
        }
        draw_wave(context, this->data_, this->anchors, show_labels, Tool::labels, trendlines);
    }

    // Only the impulse places a label.
    std::optional<TextAnchor> text_anchor(const RenderContext&) const override {
        return std::nullopt;
    }

protected:
    // "points" and "show_labels", the fields every wave starts with.
    void visit_wave_fields(FieldVisitor& out) {
        out.anchors("points", this->anchors).field("show_labels", show_labels);
    }
};

}  // namespace mirovak
