#pragma once
// Short position: stop above the entry and target below it by default.

#include "mirovak/primitives/projection/trade_position.hpp"

namespace mirovak {

class ShortPosition final : public TradePosition<ShortPosition> {
public:
    static constexpr std::string_view type_key = "short_position";
    static constexpr double default_stop_offset = 5.0;
    static constexpr double default_target_offset = -10.0;

    using TradePosition::TradePosition;
};

}  // namespace mirovak
