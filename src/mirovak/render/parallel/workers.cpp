/*
 * Picks how many threads a long pass uses and runs one task per worker index, with worker 0 on the
 * caller; every thread is joined before any failure is rethrown.
 */
#include "mirovak/render/parallel/workers.hpp"

#include <algorithm>
#include <exception>
#include <thread>
#include <vector>

namespace mirovak {

namespace {

constexpr std::size_t max_workers = 8;

}  // namespace

std::size_t parallel_workers(std::size_t count) {
    if (count < parallel_section_threshold) return 1;
    // hardware_concurrency may report 0, which the clamp lifts to 1.
    return std::clamp<std::size_t>(std::thread::hardware_concurrency(), 1, max_workers);
}

void run_on_workers(std::size_t workers, const std::function<void(std::size_t worker)>& task) {
    if (workers == 1) {
        task(0);
        return;
    }
    std::vector<std::exception_ptr> failures(workers);
    const auto guarded = [&](std::size_t worker) {
        try {
            task(worker);
        } catch (...) {
            failures[worker] = std::current_exception();
        }
    };
    std::vector<std::thread> threads;
    threads.reserve(workers);
    // Worker 0 is the caller's. If starting the thread for worker 3 throws, started stays 3 and
    // workers 3 onward run on the caller.
    std::size_t started = 1;
    for (; started < workers; ++started) {
        try {
            threads.emplace_back(guarded, started);
        } catch (...) {
            break;
        }
    }
    // Tasks whose thread could not be started run here, after the caller's own.
    for (std::size_t worker = 0; worker < workers; ++worker) {
        if (worker == 0 || worker >= started) guarded(worker);
    }
    for (std::thread& thread : threads) thread.join();
    // Failures are checked by worker index, so the lowest-indexed one is rethrown.
    for (const std::exception_ptr& failure : failures) {
        if (failure) std::rethrow_exception(failure);
    }
}

}  // namespace mirovak
