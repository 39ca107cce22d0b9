#pragma once
// TwoPointTool<Tool>: a PrimitiveBase for tools anchored at (bar1, price1) and
// (bar2, price2), the fields that come first in their record and their JSON.
// It lists the anchors for points/translate and set_points; the tool states
// its set_points rule (static constexpr MissingPointsRule missing_points) and
// visits its fields starting with visit_points(out).

#include <array>
#include <optional>
#include <utility>

#include "mirovak/primitives/primitive_base.hpp"
#include "mirovak/primitives/text_anchors.hpp"

namespace mirovak {

template <typename Tool>
class TwoPointTool : public PrimitiveBase<Tool> {
public:
    double bar1 = 0.0;
    double price1 = 0.0;
    double bar2 = 0.0;
    double price2 = 0.0;

    TwoPointTool(PrimitiveData data, std::pair<PrimitivePoint, PrimitivePoint> points)
        : PrimitiveBase<Tool>(std::move(data)),
          bar1(points.first.bar),
          price1(points.first.price),
          bar2(points.second.bar),
          price2(points.second.price) {}

    static constexpr auto anchor_fields() {
        return std::array{AnchorField<Tool>{&Tool::bar1, &Tool::price1},
                          AnchorField<Tool>{&Tool::bar2, &Tool::price2}};
    }

    PrimitivePoint p1() const noexcept { return {bar1, price1}; }
    PrimitivePoint p2() const noexcept { return {bar2, price2}; }

    // "bar1", "price1", "bar2", "price2".
    void visit_points(FieldVisitor& out) {
        out.anchor("bar1", bar1).anchor("price1", price1).anchor("bar2", bar2).anchor("price2", price2);
    }

    // The segment label rule on the segment from p1 to p2.
    std::optional<TextAnchor> segment_anchor(const RenderContext& context,
                                             const SegmentLabelRule& rule = {}) const {
        return segment_label_anchor(this->data_, context, p1(), p2(), rule);
    }
};

}  // namespace mirovak
