#pragma once
// Zone event: a translucent supply/demand box between two bars and two prices,
// outlined solid or (once broken or mitigated) dashed, with a badge counting
// the tests of the zone.

#include <cstdint>

#include "mirovak/primitives/events/event_marker.hpp"
#include "mirovak/primitives/events/event_tables.hpp"

namespace mirovak {

class ZoneEvent final : public PrimitiveBase<ZoneEvent> {
public:
    static constexpr std::string_view type_key = "zone_event";
    static constexpr PrimitiveKind tool_kind = PrimitiveKind::Events;
    static constexpr MissingPointsRule missing_points = MissingPointsRule::Prefix;

    double bar1 = 0.0;
    double bar2 = 10.0;
    double price_high = 100.0;
    double price_low = 90.0;
    ZoneType zone_type = ZoneType::supply;
    ZoneAction action = ZoneAction::active;
    double strength = 1.0;
    std::uint32_t test_count = 0;

    static constexpr auto anchor_fields() {
        return std::array{AnchorField<ZoneEvent>{&ZoneEvent::bar1, &ZoneEvent::price_high},
                          AnchorField<ZoneEvent>{&ZoneEvent::bar2, &ZoneEvent::price_low}};
    }

    // bar1 and price_high from the first point (0 and 100); bar2 and
    // price_low from the second (10 bars on and 10 price units lower).
    static std::unique_ptr<Primitive> create(std::span<const PrimitivePoint> points,
                                             std::string_view color);

    explicit ZoneEvent(PrimitiveData data) : PrimitiveBase(std::move(data)) {}

    void render(RenderContext& context, bool selected) const override;
    std::optional<TextAnchor> text_anchor(const RenderContext& context) const override;
    void visit_fields(FieldVisitor& out);
};

}  // namespace mirovak
