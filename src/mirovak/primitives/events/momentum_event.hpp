#pragma once
// Momentum event: a glyph chosen by the event type, drawn more opaque the
// stronger the event.

#include <string>

#include "mirovak/primitives/events/event_marker.hpp"
#include "mirovak/primitives/events/event_tables.hpp"

namespace mirovak {

class MomentumEvent final : public PointEvent<MomentumEvent> {
public:
    static constexpr std::string_view type_key = "momentum_event";

    MomentumEventType event_type = MomentumEventType::shift;
    double size = 14.0;
    double indicator_value = 0.0;
    std::string indicator_name;
    double strength = 1.0;

    // At the first point, (0, 0) without one.
    static std::unique_ptr<Primitive> create(std::span<const PrimitivePoint> points,
                                             std::string_view color);

    using PointEvent::PointEvent;

    void render(RenderContext& context, bool selected) const override;
    std::optional<TextAnchor> text_anchor(const RenderContext& context) const override;
    void visit_fields(FieldVisitor& out);
};

}  // namespace mirovak
