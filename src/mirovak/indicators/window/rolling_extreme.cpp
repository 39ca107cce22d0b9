#include "mirovak/indicators/window/rolling_extreme.hpp"

#include <functional>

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

template <typename Dominates>
Series extreme_value(std::span<const double> values, std::size_t period, Dominates dominates) {
    Series result = missing_series(values.size());
    for_each_extreme(values, period, dominates,
                     [&](std::size_t i, std::size_t index) { result[i] = values[index]; });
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
    return extreme_value(values, period, std::greater_equal<>());
}
Series rolling_min(std::span<const double> values, std::size_t period) {
    return extreme_value(values, period, std::less_equal<>());
}

}  // namespace mirovak::indicators::window
