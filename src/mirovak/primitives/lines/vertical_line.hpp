/*
 * Declares the vertical line tool, which stores only a bar index and is registered as a line tool
 * under "vertical_line"; its time-label flag defaults on.
 */
#pragma once
// Vertical line: a bar position across the whole drawing area.

#include "mirovak/primitives/primitive_base.hpp"

namespace mirovak {

class VerticalLine final : public PrimitiveBase<VerticalLine> {
public:
    static constexpr std::string_view type_key = "vertical_line";
    static constexpr PrimitiveKind tool_kind = PrimitiveKind::Lines;
    static constexpr MissingPointsRule missing_points = MissingPointsRule::AllOrNothing;

    double bar_idx = 0.0;
    bool show_time_label = true;

    // The single anchor maps the bar to bar_idx and has a null price member, so a point's price
    // has no field to land in.
    static constexpr auto anchor_fields() {
        return std::array{AnchorField<VerticalLine>{&VerticalLine::bar_idx, nullptr}};
    }

    // The bar of the first point, 0 without points.
    static std::unique_ptr<Primitive> create(std::span<const PrimitivePoint> points,
                                             std::string_view color);

    VerticalLine(PrimitiveData data, double bar_idx)
        : PrimitiveBase(std::move(data)), bar_idx(bar_idx) {}

    void render(RenderContext& context, bool selected) const override;
    std::optional<TextAnchor> text_anchor(const RenderContext& context) const override;
    void visit_fields(FieldVisitor& out);
};

}  // namespace mirovak
