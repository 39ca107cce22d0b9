#pragma once
// The threads one render uses for its long passes: how many, and running a
// task on each of them.

#include <cstddef>
#include <functional>

namespace mirovak {

// Fewer items than this are handled in one pass on the calling thread.
inline constexpr std::size_t parallel_section_threshold = 200'000;

// How many workers share `count` items: 1 below the threshold or on one
// hardware thread, else min(hardware threads, 8).
std::size_t parallel_workers(std::size_t count);

// Runs task(0) .. task(workers - 1): task(0) on the calling thread, the others
// on threads of their own, or on the caller when no thread can be started.
// Rethrows the first failure once every task has finished.
void run_on_workers(std::size_t workers, const std::function<void(std::size_t worker)>& task);

// Part `part` of `count` items split into `parts` nearly equal runs in order.
struct PartRange {
    std::size_t first;
    std::size_t last;
};
constexpr std::size_t part_start(std::size_t count, std::size_t part, std::size_t parts) noexcept {
    // floor(count × part ÷ parts) without forming the product.
    return count / parts * part + count % parts * part / parts;
}
constexpr PartRange part_of(std::size_t count, std::size_t part, std::size_t parts) noexcept {
    return {part_start(count, part, parts), part_start(count, part + 1, parts)};
}

}  // namespace mirovak
