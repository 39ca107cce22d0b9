#pragma once
// TradePosition<Tool>: the long and the short trade position. Both keep an entry
// bar and three price lines (entry, stop-loss, take-profit) and draw the same
// picture: a red zone between entry and stop, a green zone between entry and
// target, both reaching the right edge. Which zone means profit follows from
// where the prices lie, so the two tools differ only in their factory's
// default stop and target:
//
//     static constexpr double default_stop_offset = -5.0;    // from the entry price
//     static constexpr double default_target_offset = 10.0;

#include <array>
#include <optional>

#include "mirovak/primitives/primitive_base.hpp"

namespace mirovak {

// The zones and lines of a position (entry, stop-loss and take-profit prices).
void render_trade_position(RenderContext& context, const PrimitiveData& data, double bar,
                           double entry_price, double stop_loss, double take_profit);

// The box from the entry bar to the right edge and from the highest to the
// lowest of the three price lines.
std::optional<TextAnchor> trade_position_text_anchor(const RenderContext& context,
                                                     const PrimitiveData& data, double bar,
                                                     double entry_price, double stop_loss,
                                                     double take_profit);

template <typename Tool>
class TradePosition : public PrimitiveBase<Tool> {
public:
    static constexpr PrimitiveKind tool_kind = PrimitiveKind::Projection;
    static constexpr MissingPointsRule missing_points = MissingPointsRule::Prefix;

    double bar = 0.0;
    double entry_price = 100.0;
    double stop_loss = 95.0;
    double take_profit = 110.0;
    double quantity = 1.0;
    bool show_pnl = true;

    // The first pair sets bar and entry; the second only the stop, the third
    // only the target.
    static constexpr auto anchor_fields() {
        return std::array{AnchorField<Tool>{&Tool::bar, &Tool::entry_price},
                          AnchorField<Tool>{nullptr, &Tool::stop_loss},
                          AnchorField<Tool>{nullptr, &Tool::take_profit}};
    }

    // Bar and entry from the first point (0 and 100 without one); stop and
    // target from the prices of the second and third, or offset from the entry.
    static std::unique_ptr<Primitive> create(std::span<const PrimitivePoint> points,
                                             std::string_view color) {
        auto tool = std::make_unique<Tool>(PrimitiveBase<Tool>::factory_data(color, 1.0));
        if (!points.empty()) {
            tool->bar = points[0].bar;
            tool->entry_price = points[0].price;
        }
        tool->stop_loss = points.size() > 1 ? points[1].price
                                            : tool->entry_price + Tool::default_stop_offset;
        tool->take_profit = points.size() > 2 ? points[2].price
                                              : tool->entry_price + Tool::default_target_offset;
        return tool;
    }

    explicit TradePosition(PrimitiveData data) : PrimitiveBase<Tool>(std::move(data)) {}

    // Every point carries the entry bar.
    std::vector<PrimitivePoint> points() const override {
        return {{bar, entry_price}, {bar, stop_loss}, {bar, take_profit}};
    }

    void render(RenderContext& context, bool) const override {
        render_trade_position(context, this->data_, bar, entry_price, stop_loss, take_profit);
    }

    std::optional<TextAnchor> text_anchor(const RenderContext& context) const override {
        return trade_position_text_anchor(context, this->data_, bar, entry_price, stop_loss,
                                          take_profit);
    }

    void visit_fields(FieldVisitor& out) {
        out.anchor("bar", bar)
            .anchor("entry_price", entry_price)
            .anchor("stop_loss", stop_loss)
            .anchor("take_profit", take_profit)
            .field("quantity", quantity)
            .field("show_pnl", show_pnl);
    }
};

}  // namespace mirovak
