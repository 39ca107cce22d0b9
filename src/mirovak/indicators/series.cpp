#include "mirovak/indicators/series.hpp"

#include <cstdint>

#if defined(__linux__)
#include <sys/mman.h>
#endif

namespace mirovak::indicators {

void advise_large_pages(void* block, std::size_t bytes) noexcept {
#if defined(MADV_HUGEPAGE)
    // As numpy does for its arrays: from 4 MiB on, advise the page-aligned
    // part of the fresh (untouched) block. Only advice; failure changes nothing.
    constexpr std::size_t large = std::size_t{1} << 22;
    if (block == nullptr || bytes < large) return;
    const auto start = reinterpret_cast<std::uintptr_t>(block);
    const std::uintptr_t aligned = (start + 4095) & ~std::uintptr_t{4095};
    madvise(reinterpret_cast<void*>(aligned), bytes - (aligned - start), MADV_HUGEPAGE);
#else
    (void)block;
    (void)bytes;
#endif
}

Series reserved_series(std::size_t size) {
    Series series;
    series.reserve(size);
    advise_large_pages(series.data(), size * sizeof(double));
    return series;
}

Series new_series(std::size_t size, double fill) {
    Series series = reserved_series(size);
    series.assign(size, fill);
    return series;
}

}  // namespace mirovak::indicators
