#pragma once
// Price note: a dashed level line from the point to the right edge, with a
// text box there.

#include <string>

#include "mirovak/primitives/one_point_tool.hpp"

namespace mirovak {

class PriceNote final : public OnePointTool<PriceNote> {
public:
    static constexpr std::string_view type_key = "price_note";
    static constexpr PrimitiveKind tool_kind = PrimitiveKind::Annotations;

    std::string text;  // the label when the record has no text
    bool show_price = true;

    // The first point, (0, 0) without points; record text "Price Note", width 1.
    static std::unique_ptr<Primitive> create(std::span<const PrimitivePoint> points,
                                             std::string_view color);

    using OnePointTool::OnePointTool;

    // The record text, else `text` when not empty, else "Price Note"; led by
    // the price and " - " when `show_price`.
    std::string label() const;

    void render(RenderContext& context, bool selected) const override;
    std::optional<TextAnchor> text_anchor(const RenderContext&) const override {
        return std::nullopt;
    }
    void visit_fields(FieldVisitor& out);
};

}  // namespace mirovak
