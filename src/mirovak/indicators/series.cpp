#include "mirovak/indicators/series.hpp"

#include <cstdint>

#if defined(__linux__)
#include <sys/mman.h>
#endif

namespace mirovak::indicators {

Series reserved_series(std::size_t size) {
    Series series;
    series.reserve(size);
#if defined(MADV_HUGEPAGE)
    // As numpy does for its arrays: from 4 MiB on, advise the page-aligned
    // part of the fresh (untouched) block. Only advice; failure changes nothing.
    constexpr std::size_t large = std::size_t{1} << 22;
    const std::size_t bytes = size * sizeof(double);
    if (bytes >= large) {
        const auto start = reinterpret_cast<std::uintptr_t>(series.data());
        const std::uintptr_t aligned = (start + 4095) & ~std::uintptr_t{4095};
        madvise(reinterpret_cast<void*>(aligned), bytes - (aligned - start), MADV_HUGEPAGE);
    }
#endif
    return series;
}

Series new_series(std::size_t size, double fill) {
    Series series = reserved_series(size);
    series.assign(size, fill);
    return series;
}

}  // namespace mirovak::indicators
