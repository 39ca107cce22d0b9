#pragma once
// Entry-by-entry changes of a series that reuse its buffer: at a million bars
// every fresh series costs thousands of page faults, so chained computations
// overwrite the intermediates they own.

#include <algorithm>
#include <cstddef>
#include <span>
#include <utility>

#include "mirovak/indicators/series.hpp"

namespace mirovak::indicators::window {

// target[i] = operation(target[i], other[i]); other is as long as target.
template <typename Operation>
Series combined_with(Series target, std::span<const double> other, Operation operation) {
    for (std::size_t i = 0; i < target.size(); ++i) target[i] = operation(target[i], other[i]);
    return target;
}

// target[i] = operation(target[i]).
template <typename Operation>
Series transformed(Series target, Operation operation) {
    for (double& value : target) value = operation(value);
    return target;
}

// The series moved `lag` bars later (towards newer bars); the first `lag`
// entries become NaN.
inline Series delayed(Series values, std::size_t lag) {
    const std::size_t kept = values.size() > lag ? values.size() - lag : 0;
    const auto split = values.begin() + static_cast<std::ptrdiff_t>(kept);
    std::move_backward(values.begin(), split, values.end());
    std::fill(values.begin(), values.end() - static_cast<std::ptrdiff_t>(kept), missing_value);
    return values;
}

}  // namespace mirovak::indicators::window
