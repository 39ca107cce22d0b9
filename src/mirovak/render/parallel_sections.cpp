#include "mirovak/render/parallel_sections.hpp"

#include <algorithm>
#include <cstring>
#include <exception>
#include <memory>
#include <system_error>
#include <thread>
#include <vector>

#include "mirovak/render/svg_backend.hpp"

namespace mirovak {
namespace {

constexpr std::size_t max_threads = 8;
// Items per chunk: a few megabytes of text, so the buffers held besides the
// document stay small.
constexpr std::size_t chunk_items = 32'768;

std::size_t section_threads() {
    return std::clamp<std::size_t>(std::thread::hardware_concurrency(), 1, max_threads);
}

// Runs task(0) .. task(count - 1), task(0) on the calling thread; rethrows
// the first failure after all have finished.
template <typename Task>
void run_on_threads(std::size_t count, const Task& task) {
    std::vector<std::exception_ptr> failures(count);
    std::vector<std::thread> threads;
    threads.reserve(count);
    const auto guarded = [&](std::size_t index) {
        try {
            task(index);
        } catch (...) {
            failures[index] = std::current_exception();
        }
    };
    for (std::size_t index = 1; index < count; ++index) {
        try {
            threads.emplace_back(guarded, index);
        } catch (const std::system_error&) {
            guarded(index);  // no thread to be had: the caller does the work
        }
    }
    guarded(0);
    for (std::thread& thread : threads) thread.join();
    for (const std::exception_ptr& failure : failures) {
        if (failure) std::rethrow_exception(failure);
    }
}

}  // namespace

void draw_sections(RenderBackend& backend, std::size_t count, const SectionDrawer& draw) {
    auto* svg = dynamic_cast<SvgBackend*>(&backend);
    const std::size_t threads = section_threads();
    if (svg == nullptr || count < parallel_section_threshold || threads < 2) {
        draw(backend, 0, count);
        return;
    }
    // The calling thread draws the first chunk of each round straight into
    // the output; the others draw into buffers copied in after it.
    std::vector<std::unique_ptr<SvgBackend>> parts(threads);
    for (std::size_t t = 1; t < threads; ++t) {
        parts[t] = std::make_unique<SvgBackend>(svg->width(), svg->height(), svg->dpr());
    }
    TextSink& out = svg->sink();
    std::vector<std::size_t> offsets(threads + 1);  // offsets[1] stays 0
    for (std::size_t round = 0; round < count; round += chunk_items * threads) {
        const std::size_t used = std::min(threads, (count - round + chunk_items - 1) / chunk_items);
        run_on_threads(used, [&](std::size_t t) {
            const std::size_t first = round + t * chunk_items;
            const std::size_t last = std::min(first + chunk_items, count);
            if (t == 0) {
                draw(*svg, first, last);
                return;
            }
            parts[t]->sink().truncate(0);
            draw(*parts[t], first, last);
        });
        for (std::size_t t = 1; t < used; ++t) {
            const TextSink& part = parts[t]->sink();
            offsets[t + 1] = offsets[t] + part.size();
            if (!part.ascii()) out.note_text(part.text());
        }
        if (used < 2) continue;
        // Each buffer is copied into place by a thread of its own.
        char* destination = out.room(offsets[used]);
        run_on_threads(used - 1, [&](std::size_t index) {
            const std::string_view text = parts[index + 1]->sink().text();
            if (!text.empty()) std::memcpy(destination + offsets[index + 1], text.data(), text.size());
        });
        out.commit(destination + offsets[used]);
    }
}

}  // namespace mirovak
