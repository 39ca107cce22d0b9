/*
 * Supplies the out-of-line number writers: the exact fixed-point fallback, the dispatch by decimal
 * count, the shortest writer, and std::string wrappers. Each wrapper formats into a stack buffer
 * of max_number_chars before appending. The inline fast paths in the header send the values that
 * scaled_round rejects here.
 */
#include "mirovak/render/number_format.hpp"

#include <charconv>

namespace mirovak {
namespace number_format_detail {

alignas(64) const char digit_pairs[201] = {
    "0001020304050607080910111213141516171819"
    "2021222324252627282930313233343536373839"
    "4041424344454647484950515253545556575859"
    "6061626364656667686970717273747576777879"
    "8081828384858687888990919293949596979899"};

char* write_fixed_exact(char* out, double value, int decimals) noexcept {
    if (!std::isfinite(value)) {
        const char* text = std::isnan(value) ? "NaN" : (value < 0 ? "-inf" : "inf");
        const std::size_t length = std::strlen(text);
        std::memcpy(out, text, length);
        return out + length;
    }
    // The precision form of to_chars rounds the exact binary value to `decimals` digits.
    return std::to_chars(out, out + max_number_chars, value, std::chars_format::fixed, decimals).ptr;
}

}  // namespace number_format_detail

char* write_fixed(char* out, double value, int decimals) noexcept {
    // Counts other than 1 and 2 go straight to the exact writer.
    if (decimals == 2) return write_fixed2(out, value);
    if (decimals == 1) return write_fixed1(out, value);
    return number_format_detail::write_fixed_exact(out, value, decimals);
}

char* write_shortest(char* out, double value) noexcept {
    // Whole numbers below 2^53 (sizes, counts) print as their digits; every
    // integer there is a double of its own, so no shorter text reads back.
    const double magnitude = std::fabs(value);
    if (magnitude < 0x1p53 && magnitude == std::floor(magnitude)) {
        *out = '-';
        // The minus is always stored and kept only when the sign bit is set, so -0.0 gives "-0"
        // and -7.0 gives "-7".
        out += std::signbit(value) ? 1 : 0;
        const auto whole = static_cast<std::uint64_t>(magnitude);
        if (whole < 100000000) return number_format_detail::write_below_1e8(out, static_cast<std::uint32_t>(whole));
        return std::to_chars(out, out + max_number_chars, whole).ptr;
    }
    if (!std::isfinite(value)) return number_format_detail::write_fixed_exact(out, value, 0);
    // Without a precision, to_chars gives the shortest fixed text that reads back, so 0.1 becomes
    // "0.1".
    return std::to_chars(out, out + max_number_chars, value, std::chars_format::fixed).ptr;
}

void append_fixed2(std::string& out, double value) {
    char buffer[max_number_chars];
    out.append(buffer, write_fixed2(buffer, value));
}

void append_fixed1(std::string& out, double value) {
    char buffer[max_number_chars];
    out.append(buffer, write_fixed1(buffer, value));
}

void append_shortest(std::string& out, double value) {
    char buffer[max_number_chars];
    out.append(buffer, write_shortest(buffer, value));
}

std::string format_shortest(double value) {
    std::string text;
    append_shortest(text, value);
    return text;
}

}  // namespace mirovak
