#pragma once
// HarmonicPattern<Tool, N>: the pattern tools that are a labelled zig-zag
// over N points (ABCD, XABCD, Cypher, Three Drives). The tool gives its
// tables:
//   static constexpr std::array<GuideSegment, K> guides;  dashed guides
//   static constexpr PointLabels labels;                  point labels
// `show_ratios` is kept for hosts; no ratio is drawn.

#include <array>
#include <cstddef>

#include "mirovak/primitives/point_list_tool.hpp"
#include "mirovak/primitives/stroke.hpp"
#include "mirovak/primitives/text_anchors.hpp"
#include "mirovak/primitives/zigzag_drawing.hpp"

namespace mirovak {

// A guide segment between two points, by index.
struct GuideSegment {
    std::size_t from;
    std::size_t to;
};

template <typename Tool, std::size_t N>
class HarmonicPattern : public FixedPointsTool<Tool, N> {
public:
    static constexpr PrimitiveKind tool_kind = PrimitiveKind::Patterns;

    bool show_labels = true;
    bool show_ratios = true;

    // The given points in order; missing ones are (0, 0).
    static std::unique_ptr<Primitive> create(std::span<const PrimitivePoint> points,
                                             std::string_view color) {
        return std::make_unique<Tool>(PrimitiveBase<Tool>::factory_data(color, 2.0), points);
    }

    using FixedPointsTool<Tool, N>::FixedPointsTool;

    void render(RenderContext& context, bool) const override {
        ZigzagDrawing zigzag(context, this->data_, this->anchors);
        context.set_line_dash(guide_dash);
        for (const GuideSegment& guide : Tool::guides) zigzag.stroke_through({guide.from, guide.to});
        end_stroke(context);
        if (show_labels) zigzag.draw_labels(Tool::labels);
    }

    std::optional<TextAnchor> text_anchor(const RenderContext& context) const override {
        return points_box_text_anchor(this->data_, context, this->anchors);
    }

    void visit_fields(FieldVisitor& out) {
        out.anchors("points", this->anchors);
        out.field("show_labels", show_labels).field("show_ratios", show_ratios);
    }
};

}  // namespace mirovak
