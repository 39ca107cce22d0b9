#pragma once
// Volume event: a small volume glyph (bars, dots, crossing lines, a stack or a
// circled V) chosen by the event type.

#include "mirovak/primitives/events/event_marker.hpp"
#include "mirovak/primitives/events/event_tables.hpp"

namespace mirovak {

class VolumeEvent final : public PointEvent<VolumeEvent> {
public:
    static constexpr std::string_view type_key = "volume_event";

    double volume = 1000.0;
    double avg_volume = 0.0;
    VolumeEventType event_type = VolumeEventType::spike;
    double size = 14.0;

    // At the first point, (0, 0) without one.
    static std::unique_ptr<Primitive> create(std::span<const PrimitivePoint> points,
                                             std::string_view color);

    using PointEvent::PointEvent;

    void render(RenderContext& context, bool selected) const override;
    std::optional<TextAnchor> text_anchor(const RenderContext& context) const override;
    void visit_fields(FieldVisitor& out);
};

}  // namespace mirovak
