#include "mirovak/render/text_sink.hpp"

#include <algorithm>

namespace mirovak {
namespace {

// The string is sized this far ahead of the cursor: the filler zeros are
// written while the pages are still in cache, just before the text replaces them.
constexpr std::size_t step = 64 * 1024;

}  // namespace

void StringSink::grow(std::size_t bytes) {
    const std::size_t used = size();
    text_.resize(used + std::max(bytes, step));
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
