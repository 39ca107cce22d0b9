#include "mirovak/indicators/window/rolling_extreme.hpp"

#include <algorithm>
#include <functional>
#include <limits>

#include "mirovak/indicators/window/valid_run.hpp"

namespace mirovak::indicators::window {

namespace {

template <typename Stage>
std::vector<std::size_t> extreme_index(std::span<const double> values, std::size_t period) {
    Stage stage(values, period);
    std::vector<std::size_t> result(values.size());
    for (std::size_t i = 0; i < values.size(); ++i) result[i] = stage.push(i);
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
    if (period == 0 || size < period) return missing_series(size);
    Series result = missing_series(size);
    double* out = result.data();
    const double* in = values.data();
    std::vector<double> suffix(period + 1, identity);  // of the previous block
    // Where the last non-finite value lies, plus one: windows that start
    // before it have no extreme.
    std::size_t clean_from = 0;
    for (std::size_t start = 0; start < size; start += period) {
        const std::size_t end = std::min(size, start + period);
        double prefix = identity;
        for (std::size_t i = start; i < end; ++i) {
            const double value = in[i];
            prefix = pick(prefix, value);
            clean_from = usable(value) ? clean_from : i + 1;
            // The window [i - period + 1, i] takes the previous block's
            // suffix from its first index on; for the whole block that is
            // the identity at suffix[period] (and all of it in the first).
            const double extreme = pick(suffix[i + 1 - start], prefix);
            if (i + 1 >= clean_from + period) out[i] = extreme;
        }
        // suffix[j] = extreme of values[start + j, end); the next block reads it.
        suffix[end - start] = identity;
        for (std::size_t j = end - start; j-- > 0;) suffix[j] = pick(in[start + j], suffix[j + 1]);
    }
    return result;
}

}  // namespace

std::vector<std::size_t> rolling_max_index(std::span<const double> values, std::size_t period) {
    return extreme_index<MaxIndexStage>(values, period);
}
std::vector<std::size_t> rolling_min_index(std::span<const double> values, std::size_t period) {
    return extreme_index<MinIndexStage>(values, period);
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
