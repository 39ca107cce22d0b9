#pragma once
// Crossover: an X with a centre dot where two series cross.

#include <string>

#include "mirovak/primitives/events/event_marker.hpp"
#include "mirovak/primitives/events/event_tables.hpp"

namespace mirovak {

class Crossover final : public PointEvent<Crossover> {
public:
    static constexpr std::string_view type_key = "crossover";

    CrossoverType crossover_type = CrossoverType::moving_average;
    CrossoverDirection direction = CrossoverDirection::bullish;
    double size = 16.0;
    std::string indicator_name;

    // At the first point, (0, 0) without one.
    static std::unique_ptr<Primitive> create(std::span<const PrimitivePoint> points,
                                             std::string_view color);

    using PointEvent::PointEvent;

    void render(RenderContext& context, bool selected) const override;
    std::optional<TextAnchor> text_anchor(const RenderContext& context) const override;
    void visit_fields(FieldVisitor& out);
};

}  // namespace mirovak
