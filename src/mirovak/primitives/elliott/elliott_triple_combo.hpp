#pragma once
// Elliott triple combination: W-X-Y-X2-Z over any number of points; points
// from the tenth on carry no label.

#include "mirovak/primitives/elliott/elliott_wave.hpp"

namespace mirovak {

class ElliottTripleCombo final : public PointListTool<ElliottTripleCombo> {
public:
    static constexpr std::string_view type_key = "elliott_triple_combo";
    static constexpr PrimitiveKind tool_kind = PrimitiveKind::Patterns;
    static constexpr bool empty_list_clears = true;

    static constexpr std::array<std::string_view, 9> label_texts{"W", "", "", "X", "Y",
                                                                 "", "X2", "Z", ""};
    // Not centred: the text starts 5 px left of the point.
    static constexpr PointLabels labels{label_texts, {}, -5.0, "12px sans-serif", false};

    bool show_labels = true;

    // Exactly the given points.
    static std::unique_ptr<Primitive> create(std::span<const PrimitivePoint> points,
                                             std::string_view color) {
        return std::make_unique<ElliottTripleCombo>(factory_data(color, 2.0), points);
    }

    using PointListTool::PointListTool;

    // Nothing at all without points.
    void render(RenderContext& context, bool) const override {
        if (anchors.empty()) return;
        draw_wave(context, data_, anchors, show_labels, labels);
    }

    std::optional<TextAnchor> text_anchor(const RenderContext&) const override {
        return std::nullopt;
    }

    void visit_fields(FieldVisitor& out) {
        out.anchors("points", anchors);
        out.field("show_labels", show_labels);
    }
};

}  // namespace mirovak
