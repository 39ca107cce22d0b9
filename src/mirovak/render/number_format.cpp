#include "mirovak/render/number_format.hpp"

#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstring>

namespace mirovak {
namespace {

char* write_non_finite(char* out, double value) noexcept {
    const char* text = std::isnan(value) ? "NaN" : (value < 0 ? "-inf" : "inf");
    const std::size_t length = std::strlen(text);
    std::memcpy(out, text, length);
    return out + length;
}

constexpr double powers_of_ten[] = {1.0, 10.0, 100.0};

// Above this magnitude of value × 10^decimals the fast path's error bound no
// longer holds; 2^40 keeps one ulp of the scaled value below 2^-12.
constexpr double fast_path_limit = 1099511627776.0;

}  // namespace

char* write_fixed(char* out, double value, int decimals) noexcept {
    if (!std::isfinite(value)) return write_non_finite(out, value);
    const double scaled = std::fabs(value) * powers_of_ten[decimals];
    if (scaled < fast_path_limit) {
        // The product differs from the exact one by at most half an ulp of the
        // product (below 2^-13), so away from a tie the rounding direction is
        // certain; near a tie the exact decision is left to std::to_chars.
        const double whole = std::floor(scaled);
        const double fraction = scaled - whole;
        if (std::fabs(fraction - 0.5) > 0x1p-10) {
            std::uint64_t digits = static_cast<std::uint64_t>(whole) + (fraction > 0.5 ? 1 : 0);
            if (std::signbit(value)) *out++ = '-';
            // Digits are written backwards to `end`; the copy below always
            // moves a whole window of `window` bytes (a few register moves
            // instead of a call), which fits both the buffer and `out`.
            constexpr std::size_t window = 24;
            char buffer[2 * window];
            char* end = buffer + window;
            char* begin = end;
            for (int i = 0; i < decimals; ++i) {
                *--begin = static_cast<char>('0' + digits % 10);
                digits /= 10;
            }
            *--begin = '.';
            do {
                *--begin = static_cast<char>('0' + digits % 10);
                digits /= 10;
            } while (digits != 0);
            const std::size_t length = static_cast<std::size_t>(end - begin);
            std::memcpy(out, begin, window);
            return out + length;
        }
    }
    return std::to_chars(out, out + max_number_chars, value, std::chars_format::fixed, decimals).ptr;
}

char* write_shortest(char* out, double value) noexcept {
    if (!std::isfinite(value)) return write_non_finite(out, value);
    return std::to_chars(out, out + max_number_chars, value, std::chars_format::fixed).ptr;
}

void append_fixed2(std::string& out, double value) {
    char buffer[max_number_chars];
    out.append(buffer, write_fixed(buffer, value, 2));
}

void append_fixed1(std::string& out, double value) {
    char buffer[max_number_chars];
    out.append(buffer, write_fixed(buffer, value, 1));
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
