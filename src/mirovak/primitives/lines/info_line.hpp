#pragma once
// Info line: a segment with a label of its price change, percent change and bar count.

#include <string>

#include "mirovak/primitives/two_point_tool.hpp"

namespace mirovak {

class InfoLine final : public TwoPointTool<InfoLine> {
public:
    static constexpr std::string_view type_key = "info_line";
    static constexpr PrimitiveKind tool_kind = PrimitiveKind::Lines;
    static constexpr MissingPointsRule missing_points = MissingPointsRule::AllOrNothing;

    bool show_price_diff = true;
    bool show_percent = true;
    bool show_bars = true;

    static std::unique_ptr<Primitive> create(std::span<const PrimitivePoint> points,
                                             std::string_view color);

    InfoLine(PrimitiveData data, std::pair<PrimitivePoint, PrimitivePoint> points)
        : TwoPointTool(std::move(data), points) {}

    // "+2.50 (+2.50%) 10 bars", the parts chosen by the flags; empty when none is.
    std::string label() const;

    void render(RenderContext& context, bool selected) const override;
    std::optional<TextAnchor> text_anchor(const RenderContext& context) const override;
    void visit_fields(FieldVisitor& out);
};

}  // namespace mirovak
