#pragma once
// Trend event: a market-structure glyph (swing ticks with their short label,
// a labelled structure box, a reversal hook or a diamond) chosen by the type.

#include "mirovak/primitives/events/event_marker.hpp"
#include "mirovak/primitives/events/event_tables.hpp"

namespace mirovak {

class TrendEvent final : public PointEvent<TrendEvent> {
public:
    static constexpr std::string_view type_key = "trend_event";

    TrendEventType event_type = TrendEventType::reversal;
    double size = 14.0;
    bool is_bullish_context = true;

    // At the first point, (0, 0) without one.
    static std::unique_ptr<Primitive> create(std::span<const PrimitivePoint> points,
                                             std::string_view color);

    using PointEvent::PointEvent;

    void render(RenderContext& context, bool selected) const override;
    std::optional<TextAnchor> text_anchor(const RenderContext& context) const override;
    void visit_fields(FieldVisitor& out);
};

}  // namespace mirovak
