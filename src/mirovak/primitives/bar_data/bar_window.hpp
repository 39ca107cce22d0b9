#pragma once
// The bars a data-reading tool measures: those whose index lies between two
// bar positions of its anchors (fractional and out-of-data positions allowed).

#include <cstddef>
#include <span>

#include "mirovak/model/bar.hpp"

namespace mirovak {

struct BarWindow {
    std::size_t first = 0;  // index of the first bar in the chart
    std::size_t count = 0;

    bool empty() const noexcept { return count == 0; }
    std::span<const Bar> of(std::span<const Bar> bars) const noexcept { return bars.subspan(first, count); }
};

// The bars with index i, from ≤ i ≤ to (the two in either order), of a chart
// of `bar_count` bars. A position that is not a number selects none; infinite
// ones reach the end of the data.
BarWindow bars_between(std::size_t bar_count, double from, double to) noexcept;

}  // namespace mirovak
