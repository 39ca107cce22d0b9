#pragma once
// VerticalArrow<Tool>: the arrow up and the arrow down, a filled triangle as
// wide as it is tall, its tip `size / 2` above (or below) the point. The tool
// states `static constexpr bool points_up`.

#include <array>

#include "mirovak/primitives/arrows/arrow_marker.hpp"
#include "mirovak/primitives/marker_drawing.hpp"

namespace mirovak {

template <typename Tool>
class VerticalArrow : public OnePointTool<Tool> {
public:
    static constexpr PrimitiveKind tool_kind = PrimitiveKind::Events;

    double size = 20.0;  // pixels

    // The first point, (0, 0) without points.
    static std::unique_ptr<Primitive> create(std::span<const PrimitivePoint> points,
                                             std::string_view color) {
        return std::make_unique<Tool>(PrimitiveBase<Tool>::factory_data(color, 2.0),
                                      first_point_or_origin(points));
    }

    using OnePointTool<Tool>::OnePointTool;

    void render(RenderContext& context, bool) const override {
        const PixelSnapper crisp(context.dpr());
        const auto [x, y] = to_screen(context, this->point());
        const double half = size / 2;
        const double tip = Tool::points_up ? -half : half;
        const std::array<ScreenPoint, 3> triangle{
            {{x, y + tip}, {x - half, y - tip}, {x + half, y - tip}}};
        begin_marker(context, this->data_);
        fill_and_stroke_polygon(context, crisp, triangle);
    }

    std::optional<TextAnchor> text_anchor(const RenderContext& context) const override {
        return marker_text_anchor(this->data_, context, this->point(), 20.0);
    }

    void visit_fields(FieldVisitor& out) {
        this->visit_point(out);
        out.field("size", size);
    }
};

}  // namespace mirovak
