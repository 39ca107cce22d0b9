#pragma once
// Flat top/bottom channel: a sloped line and a horizontal line at a flat
// price, with a translucent fill between them. Whether the flat line is the
// top or the bottom is decided from the prices and names the tool.

#include <cstdint>
#include <string_view>
#include <vector>

#include "mirovak/primitives/two_point_tool.hpp"

namespace mirovak {

enum class FlatType : std::uint8_t { Top = 0, Bottom = 1 };

std::string_view flat_type_name(FlatType type) noexcept;

class FlatTopBottom final : public TwoPointTool<FlatTopBottom> {
public:
    static constexpr std::string_view type_key = "flat_top_bottom";
    static constexpr PrimitiveKind tool_kind = PrimitiveKind::Channels;
    static constexpr MissingPointsRule missing_points = MissingPointsRule::AllOrNothing;

    double flat_price = 0.0;
    FlatType flat_type = FlatType::Bottom;
    bool fill = true;
    double fill_opacity = 0.2;

    // None: (0, 100), (20, 105), flat 110; one point P: P, (P.bar + 20,
    // 1.05 × P.price), flat 1.1 × P.price; two: flat 1.1 × first price; three
    // or more: the first two, flat = third price.
    static std::unique_ptr<Primitive> create(std::span<const PrimitivePoint> points,
                                             std::string_view color);

    FlatTopBottom(PrimitiveData data, std::pair<PrimitivePoint, PrimitivePoint> points,
                  double flat_price);

    // The two points and (bar1, flat_price).
    std::vector<PrimitivePoint> points() const override;
    // The first two pairs or nothing; a third pair sets the flat price, and
    // with it the flat type and display name.
    void set_points(std::span<const PrimitivePoint> points) override;
    // The flat price moves with the price delta; the type stays.
    void translate(double bar_delta, double price_delta) override;

    void render(RenderContext& context, bool selected) const override;
    std::optional<TextAnchor> text_anchor(const RenderContext& context) const override;
    void visit_fields(FieldVisitor& out);

private:
    // Top when the flat price lies above the mid price of the two points
    // (ties and NaN give Bottom); the display name follows.
    void classify();
};

}  // namespace mirovak
