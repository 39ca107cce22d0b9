#include "mirovak/indicators/window/rolling_extreme.hpp"

#include <algorithm>
#include <functional>
#include <limits>

#include "mirovak/indicators/window/valid_run.hpp"

namespace mirovak::indicators::window {

namespace {

// `Dominates(a, b)`: a newer value a makes an older b useless (a >= b for the
// maximum). Calls store(i, index) for every window that has an extreme.
template <typename Dominates, typename Store>
void for_each_extreme(std::span<const double> values, std::size_t period, Dominates dominates, Store store) {
    const std::size_t size = values.size();
    if (period == 0 || size < period) return;
    // The deque never holds more than the indices pushed, so a plain array
    // with a moving front needs no wrap-around.
    std::vector<std::size_t> deque(size);
    std::size_t front = 0;
    std::size_t back = 0;
    std::size_t clean_from = 0;  // first index after the last non-finite value
    for (std::size_t i = 0; i < size; ++i) {
        const double value = values[i];
        if (!usable(value)) {
            front = back = 0;
            clean_from = i + 1;
            continue;
        }
        while (back > front && dominates(value, values[deque[back - 1]])) --back;
        deque[back++] = i;
        if (deque[front] + period <= i) ++front;
        if (i + 1 >= clean_from + period) store(i, deque[front]);
    }
}

template <typename Dominates>
std::vector<std::size_t> extreme_index(std::span<const double> values, std::size_t period, Dominates dominates) {
    std::vector<std::size_t> result(values.size(), no_index);
    for_each_extreme(values, period, dominates, [&](std::size_t i, std::size_t index) { result[i] = index; });
    return result;
}

// The extreme values alone come from van Herk and Gil-Werman's blocks: cut
// the series into blocks of `period`; a window then spans the tail of one
// block and the head of the next, so its extreme is that of the previous
// block's suffix extreme and the current block's prefix extreme. Three
// comparisons per value, none of them a branch that depends on the data.
// `pick(a, b)` returns the more extreme of two values; `identity` loses to
// every value.
template <typename Pick>
Series extreme_value(std::span<const double> values, std::size_t period, Pick pick, double identity) {
    const std::size_t size = values.size();
    Series result = reserved_series(size);
    if (period == 0 || size < period) {
        result.assign(size, missing_value);
        return result;
    }
    std::vector<double> suffix(period + 1, identity);  // of the previous block
    std::size_t unusable = 0;                          // non-finite values in the window
    for (std::size_t start = 0; start < size; start += period) {
        const std::size_t end = std::min(size, start + period);
        double prefix = identity;
        for (std::size_t i = start; i < end; ++i) {
            const double value = values[i];
            prefix = pick(prefix, value);
            unusable += usable(value) ? 0 : 1;
            if (i >= period) unusable -= usable(values[i - period]) ? 0 : 1;
            if (i + 1 < period) {
                result.push_back(missing_value);
                continue;
            }
            // The window [i - period + 1, i] starts in the previous block
            // unless it is this whole block.
            const std::size_t first = i + 1 - period;
            const double extreme = first == start ? prefix : pick(suffix[first + period - start], prefix);
            result.push_back(unusable == 0 ? extreme : missing_value);
        }
        // suffix[j] = extreme of values[start + j, end); the next block reads it.
        suffix[end - start] = identity;
        for (std::size_t j = end - start; j-- > 0;) suffix[j] = pick(values[start + j], suffix[j + 1]);
    }
    return result;
}

}  // namespace

std::vector<std::size_t> rolling_max_index(std::span<const double> values, std::size_t period) {
    return extreme_index(values, period, std::greater_equal<>());
}
std::vector<std::size_t> rolling_min_index(std::span<const double> values, std::size_t period) {
    return extreme_index(values, period, std::less_equal<>());
}
Series rolling_max(std::span<const double> values, std::size_t period) {
    return extreme_value(values, period, [](double a, double b) { return b > a ? b : a; },
                         -std::numeric_limits<double>::infinity());
}
Series rolling_min(std::span<const double> values, std::size_t period) {
    return extreme_value(values, period, [](double a, double b) { return b < a ? b : a; },
                         std::numeric_limits<double>::infinity());
}

}  // namespace mirovak::indicators::window
