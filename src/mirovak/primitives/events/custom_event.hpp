#pragma once
// Custom event: a marker in one of twelve styles (shapes, an icon text, a
// label or a badge) with free-form type, metadata, source and priority.

#include <cstdint>
#include <string>

#include "mirovak/primitives/events/custom_event_style.hpp"
#include "mirovak/primitives/events/event_marker.hpp"

namespace mirovak {

class CustomEvent final : public PointEvent<CustomEvent> {
public:
    static constexpr std::string_view type_key = "custom_event";

    std::string event_type = "custom";
    CustomEventStyle style = custom_event_style::Circle{true};
    double size = 16.0;
    std::string metadata;
    std::string source;
    std::uint8_t priority = 5;

    // At the first point, (0, 0) without one; its display name is "custom".
    static std::unique_ptr<Primitive> create(std::span<const PrimitivePoint> points,
                                             std::string_view color);

    using PointEvent::PointEvent;

    void render(RenderContext& context, bool selected) const override;
    std::optional<TextAnchor> text_anchor(const RenderContext& context) const override;
    void visit_fields(FieldVisitor& out);
};

}  // namespace mirovak
