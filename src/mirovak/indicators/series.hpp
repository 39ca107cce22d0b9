#pragma once
// Value series shared by every computation: one entry per bar, NaN where the
// indicator has no value (warm-up, or too few bars).

#include <concepts>
#include <cstddef>
#include <limits>
#include <type_traits>
#include <utility>
#include <vector>

namespace mirovak::indicators {

using Series = std::vector<double>;

// Several series of one indicator, in the order of its vectors. A brace
// list of series moves them in: a std::initializer_list would copy each one.
class Lines : public std::vector<Series> {
public:
    Lines() = default;
    template <typename... Parts>
        requires(sizeof...(Parts) > 0 && (std::same_as<std::remove_cvref_t<Parts>, Series> && ...))
    Lines(Parts&&... parts) {  // NOLINT(google-explicit-constructor): `return {a, b};`
        reserve(sizeof...(Parts));
        (emplace_back(std::forward<Parts>(parts)), ...);
    }
};

inline constexpr double missing_value = std::numeric_limits<double>::quiet_NaN();

// A series of `size` entries, all `fill`. Long series ask the system for
// large pages first: their first touch then costs a few page faults instead
// of one per 4 KiB, which is most of the time of a simple indicator.
Series new_series(std::size_t size, double fill = 0.0);

// An empty series with room for `size` entries, advised as above.
Series reserved_series(std::size_t size);

// The advice above for any fresh block of `bytes` (small blocks are left alone).
void advise_large_pages(void* block, std::size_t bytes) noexcept;

inline Series missing_series(std::size_t size) { return new_series(size, missing_value); }

}  // namespace mirovak::indicators
