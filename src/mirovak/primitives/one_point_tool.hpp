#pragma once
// OnePointTool<Tool>: a PrimitiveBase for tools anchored at one point, the
// fields `bar` and `price` that come first in their record and their JSON.
// set_points takes the first given point; an empty list changes nothing.
//
// marker_text_anchor places the label of such a tool above it (Start), on it
// (Center) or below it (End), half a font size plus a clearance away.

#include <array>
#include <optional>

#include "mirovak/primitives/primitive_base.hpp"

namespace mirovak {

template <typename Tool>
class OnePointTool : public PrimitiveBase<Tool> {
public:
    static constexpr MissingPointsRule missing_points = MissingPointsRule::AllOrNothing;

    double bar = 0.0;
    double price = 0.0;

    OnePointTool(PrimitiveData data, PrimitivePoint point)
        : PrimitiveBase<Tool>(std::move(data)), bar(point.bar), price(point.price) {}

    static constexpr auto anchor_fields() {
        return std::array{AnchorField<Tool>{&Tool::bar, &Tool::price}};
    }

    PrimitivePoint point() const noexcept { return {bar, price}; }

    // "bar", "price".
    void visit_point(FieldVisitor& out) { out.anchor("bar", bar).anchor("price", price); }
};

std::optional<TextAnchor> marker_text_anchor(const PrimitiveData& data,
                                             const RenderContext& context, PrimitivePoint point,
                                             double clearance);

}  // namespace mirovak
