#pragma once
// Pattern match: a badge, more opaque the more confident the match, with a
// white triangle pointing the way of a bullish or bearish pattern, or a dot
// for a neutral one.

#include "mirovak/primitives/events/event_marker.hpp"
#include "mirovak/primitives/events/event_tables.hpp"

namespace mirovak {

class PatternMatch final : public PointEvent<PatternMatch> {
public:
    static constexpr std::string_view type_key = "pattern_match";

    double start_bar = -20.0;
    double end_bar = 0.0;
    PatternType pattern_type = PatternType::custom;
    double confidence = 1.0;
    double size = 16.0;

    // At the first point ((0, 0)); the pattern spans the 20 bars before it.
    static std::unique_ptr<Primitive> create(std::span<const PrimitivePoint> points,
                                             std::string_view color);

    using PointEvent::PointEvent;

    // Moves the point and the pattern's span.
    void translate(double bar_delta, double price_delta) override;

    void render(RenderContext& context, bool selected) const override;
    std::optional<TextAnchor> text_anchor(const RenderContext& context) const override;
    void visit_fields(FieldVisitor& out);
};

}  // namespace mirovak
