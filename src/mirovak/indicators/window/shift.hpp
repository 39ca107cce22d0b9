#pragma once
// Moving a series along the bars, and combining series entry by entry.

#include <cstddef>
#include <span>

#include "mirovak/indicators/series.hpp"

namespace mirovak::indicators::window {

// result[i] = values[i - lag]: a positive lag moves values later (towards
// newer bars), a negative one earlier. Entries with no source are NaN.
Series shift(std::span<const double> values, std::ptrdiff_t lag);

// result[i] = operation(a[i], b[i]) over two series of equal length.
template <typename Operation>
Series combine(std::span<const double> a, std::span<const double> b, Operation operation) {
    Series result = new_series(a.size());
    for (std::size_t i = 0; i < a.size(); ++i) result[i] = operation(a[i], b[i]);
    return result;
}

// result[i] = operation(values[i]).
template <typename Operation>
Series transform(std::span<const double> values, Operation operation) {
    Series result = new_series(values.size());
    for (std::size_t i = 0; i < values.size(); ++i) result[i] = operation(values[i]);
    return result;
}

}  // namespace mirovak::indicators::window
