#pragma once
// Gann square: the box spanned by two points with concentric boxes around its
// centre, the centre cross and the diagonals.

#include <cstdint>

#include "mirovak/primitives/two_point_tool.hpp"

namespace mirovak {

class GannSquare final : public TwoPointTool<GannSquare> {
public:
    static constexpr std::string_view type_key = "gann_square";
    static constexpr PrimitiveKind tool_kind = PrimitiveKind::Gann;
    static constexpr MissingPointsRule missing_points = MissingPointsRule::Prefix;

    bool show_labels = true;
    bool show_cardinal = true;
    bool show_ordinal = true;
    // Nested boxes including the outer one; 0 and 1 draw no inner boxes.
    std::uint8_t levels = 3;

    // None: (0, 0), (20, -20); one point P: P and P + (20, -20); otherwise the first two.
    static std::unique_ptr<Primitive> create(std::span<const PrimitivePoint> points,
                                             std::string_view color);

    GannSquare(PrimitiveData data, std::pair<PrimitivePoint, PrimitivePoint> points)
        : TwoPointTool(std::move(data), points) {}

    void render(RenderContext& context, bool selected) const override;
    // Inside the box.
    std::optional<TextAnchor> text_anchor(const RenderContext& context) const override;
    void visit_fields(FieldVisitor& out);
};

}  // namespace mirovak
