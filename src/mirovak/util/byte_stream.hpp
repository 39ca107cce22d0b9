#pragma once
// A flat little-endian byte format for saving values: the writer appends
// fixed-size numbers and length-prefixed texts; the reader checks every length
// against the bytes left, so any input either reads or throws
// std::invalid_argument, and no count makes it allocate more than the input
// could hold.

#include <bit>
#include <cstdint>
#include <cstring>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>

namespace mirovak {

static_assert(std::endian::native == std::endian::little, "the byte format is written little-endian");

class ByteWriter {
public:
    template <typename Number>
        requires std::is_arithmetic_v<Number>
    void number(Number value) {
        char bytes[sizeof(Number)];
        std::memcpy(bytes, &value, sizeof(Number));
        out_.append(bytes, sizeof(Number));
    }
    void count(std::size_t value) { number(static_cast<std::uint64_t>(value)); }
    void text(std::string_view value) {
        count(value.size());
        out_.append(value);
    }
    void raw(const void* data, std::size_t size) { out_.append(static_cast<const char*>(data), size); }
    std::string take() && { return std::move(out_); }

private:
    std::string out_;
};

class ByteReader {
public:
    explicit ByteReader(std::string_view in) : in_(in) {}

    template <typename Number>
        requires std::is_arithmetic_v<Number>
    Number number() {
        Number value;
        std::memcpy(&value, take(sizeof(Number)), sizeof(Number));
        return value;
    }
    bool flag() {
        const std::uint8_t value = number<std::uint8_t>();
        if (value > 1) fail("bad flag");
        return value == 1;
    }
    // A count of items each at least `item_size` (>= 1) bytes long in what is left.
    std::size_t count(std::size_t item_size) {
        const std::uint64_t value = number<std::uint64_t>();
        if (value > left() / item_size) fail("count beyond the end");
        return static_cast<std::size_t>(value);
    }
    std::string text() {
        const std::size_t size = count(1);
        return std::string(take(size), size);
    }
    const char* take(std::size_t size) {
        if (size > left()) fail("unexpected end");
        const char* at = in_.data() + position_;
        position_ += size;
        return at;
    }
    std::size_t left() const noexcept { return in_.size() - position_; }
    void expect_end() const {
        if (left() != 0) fail("bytes after the end");
    }
    [[noreturn]] static void fail(const char* what) { throw std::invalid_argument(std::string("bad saved state: ") + what); }

private:
    std::string_view in_;
    std::size_t position_ = 0;
};

}  // namespace mirovak
