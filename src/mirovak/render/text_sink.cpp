#include "mirovak/render/text_sink.hpp"

#include <algorithm>
#include <cstdint>

#if defined(__linux__)
#include <sys/mman.h>
#endif

namespace mirovak {
namespace {

// The string is sized this far ahead of the cursor: the filler zeros are
// written while the pages are still in cache, just before the text replaces them.
constexpr std::size_t step = 64 * 1024;

constexpr std::size_t huge_page = std::size_t{2} << 20;
// Below this the faults saved do not pay for the system call.
constexpr std::size_t huge_page_minimum = 8 * huge_page;

// Asks the system to back a large buffer that is about to be written with
// huge pages: a fresh page costs a fault and a clearing either way, and one
// fault per 2 MiB instead of per 4 KiB halves the cost of writing a document
// of hundreds of megabytes. No effect on small buffers or where the system
// has no such pages; pages are still only taken as they are written.
void advise_huge_pages(char* begin, std::size_t bytes) noexcept {
#if defined(__linux__) && defined(MADV_HUGEPAGE)
    if (bytes < huge_page_minimum) return;
    // Only whole huge pages inside the buffer.
    const auto start = (reinterpret_cast<std::uintptr_t>(begin) + huge_page - 1) & ~(huge_page - 1);
    const auto end = (reinterpret_cast<std::uintptr_t>(begin) + bytes) & ~(huge_page - 1);
    if (end > start) madvise(reinterpret_cast<void*>(start), end - start, MADV_HUGEPAGE);  // advice only
#else
    (void)begin;
    (void)bytes;
#endif
}

}  // namespace

StringSink::StringSink(std::size_t expected_bytes) {
    text_.reserve(expected_bytes);
    advise_huge_pages(text_.data(), text_.capacity());
}

void StringSink::grow(std::size_t bytes) {
    const std::size_t used = size();
    const char* before = text_.data();
    text_.resize(used + std::max(bytes, step));
    if (text_.data() != before) advise_huge_pages(text_.data() + used, text_.capacity() - used);
    begin_ = text_.data();
    cursor_ = begin_ + used;
    limit_ = begin_ + text_.size();
}

const std::string& StringSink::string() {
    const std::size_t used = size();
    text_.resize(used);
    begin_ = text_.data();
    cursor_ = limit_ = begin_ + used;
    return text_;
}

std::string StringSink::take() {
    string();
    std::string text = std::move(text_);
    text_.clear();
    begin_ = cursor_ = limit_ = nullptr;
    return text;
}

}  // namespace mirovak
