#pragma once
// Long position: stop below the entry and target above it by default.

#include "mirovak/primitives/projection/trade_position.hpp"

namespace mirovak {

class LongPosition final : public TradePosition<LongPosition> {
public:
    static constexpr std::string_view type_key = "long_position";
    static constexpr double default_stop_offset = -5.0;
    static constexpr double default_target_offset = 10.0;

    using TradePosition::TradePosition;
};

}  // namespace mirovak
