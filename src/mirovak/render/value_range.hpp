#pragma once
// Value ranges of the panes: the price pane's range over bars and overlays,
// and every band or separate-pane indicator's range by its range mode. Only
// finite values of drawn vectors count: infinities are skipped like NaN, and
// hidden (data-only) vectors are left out.

#include <span>
#include <utility>

#include "mirovak/model/bar.hpp"
#include "mirovak/model/indicator.hpp"

namespace mirovak {

struct ValueRange {
    double min = 0.0;
    double max = 0.0;

    friend bool operator==(const ValueRange&, const ValueRange&) = default;
};

// The indicator's (lo, hi) by its range mode:
// auto: smallest and largest value widened by 10 % of their spread,
//   (v − 1, v + 1) when every value is v, (0, 100) without values;
//   fixed: as stored; price: lows and highs widened by 5 %, (+inf, −inf)
//   without bars; symmetric: ±1.1 × the largest absolute value,
//   or, without a non-zero value, ±1.1 × the largest absolute level value
//   (±1 without one).
ValueRange calculate_indicator_range(std::span<const Bar> bars, const Indicator& indicator);

// The range a separate pane draws with: (0, 100) when the range is not
// finite, (v − 1, v + 1) around its middle v when it is flat or nearly so.
ValueRange settle_pane_range(ValueRange range);

// The price pane's range: lows and highs of the bars widened by every value of
// the overlays' vectors, padded by 5 % of the spread (5 % of |hi| when flat,
// 1 when hi is 0); (0, 100) without any value.
ValueRange price_pane_range(std::span<const Bar> bars, std::span<const Indicator* const> overlays);

// The largest finite volume of the bars, or 0 when none is above 0.
double largest_volume(std::span<const Bar> bars);

}  // namespace mirovak
