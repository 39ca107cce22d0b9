#pragma once
// Element-by-element comparison of a computed series with expected values:
// NaN exactly where NaN is expected; every other entry equal, sign of zero
// included, or within the given closeness. The first three differing entries
// are reported, with `what` naming the series.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <span>
#include <string_view>
#include <vector>

namespace mirovak::test_support {

struct Closeness {
    double absolute = 0.0;
    double relative = 0.0;  // of the larger magnitude of the two
};

inline Closeness within(double absolute) { return {absolute, 0.0}; }
inline Closeness within_relative(double relative) { return {0.0, relative}; }

inline void expect_series(std::span<const double> actual, const std::vector<double>& expected,
                          Closeness closeness = {}, std::string_view what = {}) {
    ASSERT_EQ(actual.size(), expected.size()) << what;
    const bool exact = closeness.absolute == 0.0 && closeness.relative == 0.0;
    std::size_t mismatches = 0;
    for (std::size_t i = 0; i < expected.size(); ++i) {
        const double a = actual[i];
        const double e = expected[i];
        bool same;
        if (std::isnan(e)) {
            same = std::isnan(a);
        } else if (exact) {
            same = a == e && std::signbit(a) == std::signbit(e);
        } else {
            same = std::abs(a - e) <= closeness.absolute + closeness.relative * std::max(std::abs(a), std::abs(e));
        }
        if (!same && ++mismatches <= 3) ADD_FAILURE() << what << " index " << i << ": " << a << ", expected " << e;
    }
    EXPECT_EQ(mismatches, 0u) << what;
}

}  // namespace mirovak::test_support
