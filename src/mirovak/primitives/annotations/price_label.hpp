#pragma once
// Price label: a box with the price (or a text) centred on the point, and a
// dashed line to it from the left edge.

#include <optional>
#include <string>

#include "mirovak/primitives/one_point_tool.hpp"

namespace mirovak {

class PriceLabel final : public OnePointTool<PriceLabel> {
public:
    static constexpr std::string_view type_key = "price_label";
    static constexpr PrimitiveKind tool_kind = PrimitiveKind::Annotations;

    std::optional<std::string> custom_text;
    bool show_line = true;

    // The first point, (0, 0) without points; a record text with no words, width 1.
    static std::unique_ptr<Primitive> create(std::span<const PrimitivePoint> points,
                                             std::string_view color);

    using OnePointTool::OnePointTool;

    // The record text when it has words, else `custom_text` when present
    // (even empty), else the price with two decimals.
    std::string label() const;

    void render(RenderContext& context, bool selected) const override;
    std::optional<TextAnchor> text_anchor(const RenderContext&) const override {
        return std::nullopt;
    }
    void visit_fields(FieldVisitor& out);
};

}  // namespace mirovak
