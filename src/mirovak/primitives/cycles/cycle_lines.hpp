#pragma once
// Cycle lines: full-height vertical lines repeating the distance between two
// bars, optionally continued to the left and to the right.

#include <cstdint>

#include "mirovak/primitives/primitive_base.hpp"

namespace mirovak {

class CycleLines final : public PrimitiveBase<CycleLines> {
public:
    static constexpr std::string_view type_key = "cycle_lines";
    static constexpr PrimitiveKind tool_kind = PrimitiveKind::Measurement;
    static constexpr MissingPointsRule missing_points = MissingPointsRule::Prefix;

    double bar1 = 0.0;
    double bar2 = 20.0;
    std::uint8_t count = 10;
    bool extend_left = true;
    bool extend_right = true;

    static constexpr auto anchor_fields() {
        return std::array{AnchorField<CycleLines>{&CycleLines::bar1, nullptr},
                          AnchorField<CycleLines>{&CycleLines::bar2, nullptr}};
    }

    // bar1 from the first point (0), bar2 from the second (bar1 + 20).
    static std::unique_ptr<Primitive> create(std::span<const PrimitivePoint> points,
                                             std::string_view color);

    explicit CycleLines(PrimitiveData data) : PrimitiveBase(std::move(data)) {}

    void render(RenderContext& context, bool selected) const override;
    std::optional<TextAnchor> text_anchor(const RenderContext& context) const override;
    void visit_fields(FieldVisitor& out);
};

}  // namespace mirovak
