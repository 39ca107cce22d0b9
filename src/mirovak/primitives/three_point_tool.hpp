#pragma once
// ThreePointTool<Tool>: a PrimitiveBase for tools anchored at (bar1, price1),
// (bar2, price2) and (bar3, price3), the fields that come first in their record
// and their JSON. It lists the anchors for points/translate and set_points; the
// tool states its set_points rule (static constexpr MissingPointsRule
// missing_points) and visits its fields starting with visit_points(out).

#include <array>
#include <utility>

#include "mirovak/primitives/primitive_base.hpp"
#include "mirovak/primitives/screen_path.hpp"

namespace mirovak {

template <typename Tool>
class ThreePointTool : public PrimitiveBase<Tool> {
public:
    double bar1 = 0.0;
    double price1 = 0.0;
    double bar2 = 0.0;
    double price2 = 0.0;
    double bar3 = 0.0;
    double price3 = 0.0;

    ThreePointTool(PrimitiveData data, const std::array<PrimitivePoint, 3>& points)
        : PrimitiveBase<Tool>(std::move(data)),
          bar1(points[0].bar),
          price1(points[0].price),
          bar2(points[1].bar),
          price2(points[1].price),
          bar3(points[2].bar),
          price3(points[2].price) {}

    static constexpr auto anchor_fields() {
        return std::array{AnchorField<Tool>{&Tool::bar1, &Tool::price1},
                          AnchorField<Tool>{&Tool::bar2, &Tool::price2},
                          AnchorField<Tool>{&Tool::bar3, &Tool::price3}};
    }

    PrimitivePoint p1() const noexcept { return {bar1, price1}; }
    PrimitivePoint p2() const noexcept { return {bar2, price2}; }
    PrimitivePoint p3() const noexcept { return {bar3, price3}; }

    // The three anchors in pixels, in order.
    std::array<ScreenPoint, 3> screen_points(const RenderContext& context) const {
        return {to_screen(context, p1()), to_screen(context, p2()), to_screen(context, p3())};
    }

    // "bar1", "price1", "bar2", "price2", "bar3", "price3".
    void visit_points(FieldVisitor& out) {
        out.anchor("bar1", bar1).anchor("price1", price1).anchor("bar2", bar2).anchor("price2", price2);
        out.anchor("bar3", bar3).anchor("price3", price3);
    }
};

}  // namespace mirovak
