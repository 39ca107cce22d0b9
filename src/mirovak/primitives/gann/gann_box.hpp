#pragma once
// Gann box: the box spanned by two points, an optional grid of equal
// divisions and both diagonals.

#include <cstdint>

#include "mirovak/primitives/two_point_tool.hpp"

namespace mirovak {

class GannBox final : public TwoPointTool<GannBox> {
public:
    static constexpr std::string_view type_key = "gann_box";
    static constexpr PrimitiveKind tool_kind = PrimitiveKind::Gann;
    static constexpr MissingPointsRule missing_points = MissingPointsRule::Prefix;

    bool show_labels = true;
    bool show_grid = true;
    // Grid cells per side; 0 and 1 draw no grid lines.
    std::uint8_t divisions = 4;

    // None: (0, 0), (20, -10); one point P: P and P + (20, -10); otherwise the first two.
    static std::unique_ptr<Primitive> create(std::span<const PrimitivePoint> points,
                                             std::string_view color);

    GannBox(PrimitiveData data, std::pair<PrimitivePoint, PrimitivePoint> points)
        : TwoPointTool(std::move(data), points) {}

    void render(RenderContext& context, bool selected) const override;
    // Inside the box.
    std::optional<TextAnchor> text_anchor(const RenderContext& context) const override;
    void visit_fields(FieldVisitor& out);
};

}  // namespace mirovak
