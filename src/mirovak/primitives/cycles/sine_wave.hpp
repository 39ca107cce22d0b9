#pragma once
// Sine wave: `cycles` periods of a sine of `amplitude` pixels between two
// points, around the height midway between them.

#include "mirovak/primitives/two_point_tool.hpp"

namespace mirovak {

class SineWave final : public TwoPointTool<SineWave> {
public:
    static constexpr std::string_view type_key = "sine_wave";
    static constexpr PrimitiveKind tool_kind = PrimitiveKind::Measurement;
    static constexpr MissingPointsRule missing_points = MissingPointsRule::Prefix;

    double amplitude = 10.0;
    double cycles = 2.0;

    // The first point ((0, 100)) and the second (40 bars on at the same price).
    static std::unique_ptr<Primitive> create(std::span<const PrimitivePoint> points,
                                             std::string_view color);

    SineWave(PrimitiveData data, std::pair<PrimitivePoint, PrimitivePoint> points)
        : TwoPointTool(std::move(data), points) {}

    void render(RenderContext& context, bool selected) const override;
    std::optional<TextAnchor> text_anchor(const RenderContext& context) const override;
    void visit_fields(FieldVisitor& out);
};

}  // namespace mirovak
