#pragma once
// Growable output written through a cursor: a writer asks once for room for
// its worst case, writes through the returned pointer and commits the end, so
// an element costs one capacity check instead of an append per piece. Where
// the bytes live is up to the sink: a std::string, or another owner's buffer
// such as a Python string.

#include <cstddef>
#include <cstring>
#include <string>
#include <string_view>

namespace mirovak {

class TextSink {
public:
    TextSink() = default;
    TextSink(const TextSink&) = delete;
    TextSink& operator=(const TextSink&) = delete;
    virtual ~TextSink() = default;

    // At least `bytes` writable bytes at the cursor; the pointer stays valid
    // until the next call of room.
    char* room(std::size_t bytes) {
        if (static_cast<std::size_t>(limit_ - cursor_) < bytes) grow(bytes);
        return cursor_;
    }
    // Ends the written text at `end`, a pointer into the last room.
    void commit(char* end) noexcept { cursor_ = end; }

    void append(std::string_view text) {
        char* out = room(text.size());
        if (!text.empty()) std::memcpy(out, text.data(), text.size());
        cursor_ = out + text.size();
        note_text(text);
    }
    // Writers that copy caller texts through room() report them here, so a
    // sink knows whether its bytes are all ASCII without reading them again.
    void note_text(std::string_view text) noexcept {
        unsigned char seen = 0;
        for (char c : text) seen |= static_cast<unsigned char>(c);
        if (seen >= 0x80) ascii_ = false;
    }
    bool ascii() const noexcept { return ascii_; }
    // Drops everything after the first `length` bytes (length ≤ size()).
    void truncate(std::size_t length) noexcept { cursor_ = begin_ + length; }

    std::size_t size() const noexcept { return static_cast<std::size_t>(cursor_ - begin_); }
    std::string_view text() const noexcept { return {begin_, size()}; }

protected:
    // Makes room for `bytes` more after the cursor, keeping the text written
    // so far; points begin_, cursor_ and limit_ at the new storage.
    virtual void grow(std::size_t bytes) = 0;

    char* begin_ = nullptr;
    char* cursor_ = nullptr;
    char* limit_ = nullptr;
    bool ascii_ = true;
};

// A sink whose text is a std::string. It grows in steps of a few pages
// ahead of the cursor (the string's capacity doubles as usual), so the text is
// never copied when handed out.
class StringSink final : public TextSink {
public:
    explicit StringSink(std::size_t expected_bytes = 0);

    // The text written so far as a string; later writes go on after it.
    const std::string& string();
    // The text; the sink is empty afterwards.
    std::string take();

private:
    void grow(std::size_t bytes) override;

    std::string text_;
};

}  // namespace mirovak
