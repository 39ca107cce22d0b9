#pragma once
// Date range: a full-height band between two bars, labelled with the bar count
// at the height of `price`.

#include <string>

#include "mirovak/primitives/primitive_base.hpp"

namespace mirovak {

class DateRange final : public PrimitiveBase<DateRange> {
public:
    static constexpr std::string_view type_key = "date_range";
    static constexpr PrimitiveKind tool_kind = PrimitiveKind::Measurement;
    static constexpr MissingPointsRule missing_points = MissingPointsRule::Prefix;

    double bar1 = 0.0;
    double bar2 = 20.0;
    double price = 100.0;
    bool show_bars = true;
    bool show_time = true;

    // The first pair sets bar1 and the price, the second only bar2.
    static constexpr auto anchor_fields() {
        return std::array{AnchorField<DateRange>{&DateRange::bar1, &DateRange::price},
                          AnchorField<DateRange>{&DateRange::bar2, nullptr}};
    }

    // bar1 and the price from the first point (0 and 100); bar2 from the
    // second point's bar (bar1 + 20).
    static std::unique_ptr<Primitive> create(std::span<const PrimitivePoint> points,
                                             std::string_view color);

    explicit DateRange(PrimitiveData data) : PrimitiveBase(std::move(data)) {}

    // Both points carry the price.
    std::vector<PrimitivePoint> points() const override { return {{bar1, price}, {bar2, price}}; }

    // "20 bars", or "20" without the bars flag.
    std::string label() const;

    void render(RenderContext& context, bool selected) const override;
    std::optional<TextAnchor> text_anchor(const RenderContext&) const override {
        return std::nullopt;
    }
    void visit_fields(FieldVisitor& out);
};

}  // namespace mirovak
