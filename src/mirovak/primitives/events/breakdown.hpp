#pragma once
// Breakdown: a dashed level line, an arrowhead at the breaking price pointing
// away from the level, and a connector between the two. Moving the marker
// moves its point only; the broken level stays.

#include <string>

#include "mirovak/primitives/events/event_marker.hpp"
#include "mirovak/primitives/events/event_tables.hpp"

namespace mirovak {

class Breakdown final : public PointEvent<Breakdown> {
public:
    static constexpr std::string_view type_key = "breakdown";

    double level_price = 0.0;
    BreakdownType breakdown_type = BreakdownType::support_break;
    double size = 16.0;
    std::string level_name;

    // At the first point ((0, 0)), with the level at its price.
    static std::unique_ptr<Primitive> create(std::span<const PrimitivePoint> points,
                                             std::string_view color);

    using PointEvent::PointEvent;

    void render(RenderContext& context, bool selected) const override;
    std::optional<TextAnchor> text_anchor(const RenderContext& context) const override;
    void visit_fields(FieldVisitor& out);
};

}  // namespace mirovak
