#pragma once
// Fibonacci time zones: a vertical line at the start bar and one at each of
// the Fibonacci bar offsets 1, 2, 3, 5, 8, ... after it.

#include <array>
#include <cstdint>

#include "mirovak/primitives/primitive_base.hpp"

namespace mirovak {

class FibTimeZones final : public PrimitiveBase<FibTimeZones> {
public:
    static constexpr std::string_view type_key = "fib_time_zones";
    static constexpr PrimitiveKind tool_kind = PrimitiveKind::Fibonacci;
    static constexpr MissingPointsRule missing_points = MissingPointsRule::Prefix;

    double start_bar = 0.0;
    double start_price = 0.0;
    // Zones drawn after the start line; at most 12 are drawn.
    std::uint64_t zone_count = 12;
    bool show_labels = true;

    static constexpr auto anchor_fields() {
        return std::array{AnchorField<FibTimeZones>{&FibTimeZones::start_bar,
                                                    &FibTimeZones::start_price}};
    }

    // The first point, (0, 0) without points.
    static std::unique_ptr<Primitive> create(std::span<const PrimitivePoint> points,
                                             std::string_view color);

    FibTimeZones(PrimitiveData data, PrimitivePoint start)
        : PrimitiveBase(std::move(data)), start_bar(start.bar), start_price(start.price) {}

    void render(RenderContext& context, bool selected) const override;
    // No label.
    std::optional<TextAnchor> text_anchor(const RenderContext&) const override {
        return std::nullopt;
    }
    void visit_fields(FieldVisitor& out);
};

}  // namespace mirovak
