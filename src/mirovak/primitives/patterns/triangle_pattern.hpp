#pragma once
// Triangle pattern: an upper and a lower trend line between two bars, the
// space between them shaded, labelled with the triangle's type.

#include <array>
#include <cstdint>

#include "mirovak/primitives/primitive_base.hpp"

namespace mirovak {

enum class TriangleType : std::uint8_t { Symmetrical, Ascending, Descending, Expanding };

std::string_view triangle_type_name(TriangleType type) noexcept;
// "Sym", "Asc", "Desc", "Exp".
std::string_view triangle_type_label(TriangleType type) noexcept;

class TrianglePattern final : public PrimitiveBase<TrianglePattern> {
public:
    static constexpr std::string_view type_key = "triangle_pattern";
    static constexpr PrimitiveKind tool_kind = PrimitiveKind::Patterns;
    static constexpr MissingPointsRule missing_points = MissingPointsRule::Prefix;

    double bar1 = 0.0;
    double price1_top = 100.0;
    double price1_bottom = 90.0;
    double bar2 = 20.0;
    double price2_top = 97.0;
    double price2_bottom = 93.0;
    bool show_labels = true;
    TriangleType triangle_type = TriangleType::Symmetrical;

    // Points (bar1, top), (bar1, bottom), (bar2, top), (bar2, bottom); the
    // bottoms take only a price.
    static constexpr auto anchor_fields() {
        using Field = AnchorField<TrianglePattern>;
        return std::array{Field{&TrianglePattern::bar1, &TrianglePattern::price1_top},
                          Field{&TrianglePattern::bar1, &TrianglePattern::price1_bottom},
                          Field{&TrianglePattern::bar2, &TrianglePattern::price2_top},
                          Field{&TrianglePattern::bar2, &TrianglePattern::price2_bottom}};
    }

    // p0 gives bar1 and the first top (0, 100), p1 the first bottom (90), p2
    // bar2 and the second top (p0's bar + 20, 97), p3 the second bottom. With
    // three points the second bottom mirrors the second top about the first
    // edge's middle (a symmetrical triangle); with fewer it is 93.
    static std::unique_ptr<Primitive> create(std::span<const PrimitivePoint> points,
                                             std::string_view color);

    explicit TrianglePattern(PrimitiveData data) : PrimitiveBase(std::move(data)) {}

    // Only the price of the second and fourth point is used.
    void set_points(std::span<const PrimitivePoint> points) override;
    // Both bars once each, all four prices.
    void translate(double bar_delta, double price_delta) override;

    void render(RenderContext& context, bool selected) const override;
    std::optional<TextAnchor> text_anchor(const RenderContext& context) const override;
    void visit_fields(FieldVisitor& out);
};

}  // namespace mirovak
