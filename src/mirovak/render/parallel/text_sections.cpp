#include "mirovak/render/parallel/text_sections.hpp"

#include <algorithm>
#include <condition_variable>
#include <cstring>
#include <exception>
#include <memory>
#include <mutex>
#include <vector>

namespace mirovak {
namespace {

// Items per chunk: from about a hundred kilobytes of points to a megabyte or
// two of candles, so a worker's buffer stays in its core's cache.
constexpr std::size_t chunk_items = 8'192;

// The chunks still to be taken and the order they are placed in.
class ChunkQueue {
public:
    ChunkQueue(TextSink& out, std::size_t count)
        : out_(out), chunks_(count / chunk_items + (count % chunk_items != 0 ? 1 : 0)) {}

    // The next chunk nobody has taken, or false when all are taken or a
    // worker failed.
    bool take(std::size_t& chunk) {
        std::lock_guard lock(mutex_);
        if (failed_ || taken_ == chunks_) return false;
        chunk = taken_++;
        return true;
    }

    // Copies chunk `chunk`'s text into the output after every earlier chunk;
    // false if a worker failed meanwhile.
    bool place(std::size_t chunk, const TextSink& text) {
        std::unique_lock lock(mutex_);
        turn_.wait(lock, [&] { return failed_ || placed_ == chunk; });
        if (failed_) return false;
        const std::string_view written = text.text();
        char* destination = out_.room(written.size());
        if (!written.empty()) std::memcpy(destination, written.data(), written.size());
        out_.commit(destination + written.size());
        if (!text.ascii()) out_.note_text(written);
        ++placed_;
        turn_.notify_all();
        return true;
    }

    void fail(std::exception_ptr failure) {
        std::lock_guard lock(mutex_);
        if (!failure_) failure_ = std::move(failure);
        failed_ = true;
        turn_.notify_all();
    }

    void rethrow_failure() const {
        if (failure_) std::rethrow_exception(failure_);
    }

private:
    TextSink& out_;
    const std::size_t chunks_;
    std::mutex mutex_;
    std::condition_variable turn_;
    std::size_t taken_ = 0;
    std::size_t placed_ = 0;
    bool failed_ = false;
    std::exception_ptr failure_;
};

}  // namespace

void write_sections(TextSink& out, std::size_t count, const TextSection& write) {
    const std::size_t workers = parallel_workers(count);
    if (workers < 2) {
        write(out, 0, 0, count);
        return;
    }
    ChunkQueue queue(out, count);
    std::vector<std::unique_ptr<StringSink>> buffers;
    for (std::size_t w = 0; w < workers; ++w) buffers.push_back(std::make_unique<StringSink>());
    const auto work = [&](std::size_t worker) {
        try {
            StringSink& buffer = *buffers[worker];
            for (std::size_t chunk = 0; queue.take(chunk);) {
                buffer.truncate(0);
                const std::size_t first = chunk * chunk_items;
                write(buffer, worker, first, std::min(first + chunk_items, count));
                if (!queue.place(chunk, buffer)) return;
            }
        } catch (...) {
            queue.fail(std::current_exception());
        }
    };
    run_on_workers(workers, work);
    queue.rethrow_failure();
}

}  // namespace mirovak
