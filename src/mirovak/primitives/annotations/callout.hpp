#pragma once
// Callout: a box with a leader line to the spot it points at.

#include <string>

#include "mirovak/primitives/two_point_tool.hpp"

namespace mirovak {

class Callout final : public TwoPointTool<Callout> {
public:
    static constexpr std::string_view type_key = "callout";
    static constexpr PrimitiveKind tool_kind = PrimitiveKind::Annotations;
    static constexpr MissingPointsRule missing_points = MissingPointsRule::Prefix;

    // (bar1, price1) is the spot pointed at, (bar2, price2) the box centre.
    std::string text;  // kept for hosts
    double bubble_width = 100.0;
    double bubble_height = 50.0;

    // The spot p0, or (0, 0); the box centre p1, or 5 bars and 10 price units
    // from the spot. Record text "Callout", width 1.
    static std::unique_ptr<Primitive> create(std::span<const PrimitivePoint> points,
                                             std::string_view color);

    Callout(PrimitiveData data, std::pair<PrimitivePoint, PrimitivePoint> points)
        : TwoPointTool(std::move(data), points) {}

    // Space between the bubble's edge and its words.
    static constexpr double bubble_inset = 5.0;

    // The bubble as drawn: bubble_width × bubble_height, grown to hold the
    // record's words with bubble_inset around them.
    std::pair<double, double> bubble_size() const noexcept;

    void render(RenderContext& context, bool selected) const override;
    // In white inside the bubble, whenever the record has a text: at its
    // centre, or bubble_inset inside its left (h_align Start) or right (End) edge.
    std::optional<TextAnchor> text_anchor(const RenderContext& context) const override;
    void visit_fields(FieldVisitor& out);
};

}  // namespace mirovak
