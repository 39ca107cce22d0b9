#pragma once
// Number writers of the SVG output: fixed-point with 2 or 1 decimals, rounded
// from the exact binary value to nearest with ties to even (as printf and
// std::to_chars do), and the shortest round-trip decimal form without exponent.
// NaN is written "NaN", infinities "inf" and "-inf"; negative zero keeps its sign.

#include <bit>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>

namespace mirovak {

// Upper bound of characters any writer below appends for one number (the
// fixed-point form of the largest double has 309 integer digits). Writers may
// also scribble up to this many bytes past their result, so `out` must always
// hold max_number_chars.
inline constexpr std::size_t max_number_chars = 330;

// Writes `value` with exactly `decimals` digits after the point (1 or 2) into
// `out`, which must hold max_number_chars; returns the end pointer.
char* write_fixed(char* out, double value, int decimals) noexcept;
inline char* write_fixed2(char* out, double value) noexcept;
inline char* write_fixed1(char* out, double value) noexcept;

// Shortest decimal text that reads back to `value`, in fixed notation and
// without a trailing ".0" (2.0 gives "2", 0.5 gives "0.5").
char* write_shortest(char* out, double value) noexcept;

// Appending forms for building texts.
void append_fixed2(std::string& out, double value);
void append_fixed1(std::string& out, double value);
void append_shortest(std::string& out, double value);
std::string format_shortest(double value);

namespace number_format_detail {

// "00" "01" ... "99".
extern const char digit_pairs[201];  // with the literal's closing zero

// The exact writer for values the fast path leaves alone.
char* write_fixed_exact(char* out, double value, int decimals) noexcept;

inline constexpr bool little_endian = std::endian::native == std::endian::little;

// Above this scaled magnitude the fast path's error bound no longer holds.
inline constexpr double fast_limit = 0x1p40;
// Scaled values whose fraction lies this close to one half go to the exact writer.
inline constexpr double tie_margin = 0x1p-12;

// The digits of `value` < 10^8 without leading zeros ("0" for 0). Writes 8
// bytes whatever the length.
inline char* write_below_1e8(char* out, std::uint32_t value) noexcept {
    const std::uint32_t high = value / 10000;
    const std::uint32_t low = value % 10000;
    char digits[8];
    std::memcpy(digits, digit_pairs + 2 * (high / 100), 2);
    std::memcpy(digits + 2, digit_pairs + 2 * (high % 100), 2);
    std::memcpy(digits + 4, digit_pairs + 2 * (low / 100), 2);
    std::memcpy(digits + 6, digit_pairs + 2 * (low % 100), 2);
    const int count = 1 + (value >= 10) + (value >= 100) + (value >= 1000) + (value >= 10000) +
                      (value >= 100000) + (value >= 1000000) + (value >= 10000000);
    if constexpr (little_endian) {
        // The first digit is the lowest byte: shifting drops the leading zeros.
        std::uint64_t word;
        std::memcpy(&word, digits, 8);
        word >>= 8 * (8 - count);
        std::memcpy(out, &word, 8);
    } else {
        std::memmove(out, digits + 8 - count, static_cast<std::size_t>(count));
    }
    return out + count;
}

// The integer part `whole` < 2^40: at most 13 digits in two groups.
inline char* write_whole(char* out, std::uint64_t whole) noexcept {
    if (whole < 100000000) return write_below_1e8(out, static_cast<std::uint32_t>(whole));
    const auto high = static_cast<std::uint32_t>(whole / 100000000);
    const auto low = static_cast<std::uint32_t>(whole % 100000000);
    out = write_below_1e8(out, high);
    std::memcpy(out, digit_pairs + 2 * (low / 1000000), 2);
    std::memcpy(out + 2, digit_pairs + 2 * (low / 10000 % 100), 2);
    std::memcpy(out + 4, digit_pairs + 2 * (low / 100 % 100), 2);
    std::memcpy(out + 6, digit_pairs + 2 * (low % 100), 2);
    return out + 8;
}

// `whole` < 10^4 without leading zeros, then the `tail_chars` bytes of `tail`
// (the point and the decimals), in one 8-byte store on little-endian machines.
inline char* write_small(char* out, std::uint32_t whole, std::uint64_t tail, int tail_chars) noexcept {
    const std::uint32_t high = whole / 100;
    const std::uint32_t low = whole - high * 100;
    std::uint16_t high_pair;
    std::uint16_t low_pair;
    std::memcpy(&high_pair, digit_pairs + 2 * high, 2);
    std::memcpy(&low_pair, digit_pairs + 2 * low, 2);
    const int skip = 3 - (whole >= 10) - (whole >= 100) - (whole >= 1000);
    const std::uint64_t word =
        (std::uint64_t{high_pair} | std::uint64_t{low_pair} << 16 | tail << 32) >> (8 * skip);
    std::memcpy(out, &word, 8);
    return out + 4 + tail_chars - skip;
}

// |value| × 10^decimals rounded to the nearest integer, or false when the
// exact writer must decide. Why the fast answer is exact: below 2^40 the
// product carries at most one rounding, half an ulp, at most 2^-13 away from
// the exact product P. The conversion and the subtraction are exact, so the
// fraction f is that of the computed product. When |f - 1/2| > 2^-12 the
// exact P lies on the same side of the half-way point as the computed one,
// so rounding either gives the same integer; ties and near-ties (P within
// 2^-12 of k + 1/2) take the exact path. NaN and infinities fail the range test.
inline bool scaled_round(double value, double scale, std::uint64_t& rounded) noexcept {
    const double scaled = std::fabs(value) * scale;
    if (!(scaled < fast_limit)) return false;
    // Signed conversions: below 2^40 they are exact and the cheapest there are.
    const auto whole = static_cast<std::int64_t>(scaled);
    const double fraction = scaled - static_cast<double>(whole);
    if (std::fabs(fraction - 0.5) <= tie_margin) return false;
    rounded = static_cast<std::uint64_t>(whole) + (fraction > 0.5 ? 1 : 0);
    return true;
}

}  // namespace number_format_detail

namespace number_format_detail {

// The fixed-point writers' common body; Decimals is 1 or 2.
template <int Decimals>
inline char* write_fixed_digits(char* out, double value) noexcept {
    constexpr std::uint32_t unit = Decimals == 2 ? 100 : 10;
    std::uint64_t scaled;
    if (!scaled_round(value, static_cast<double>(unit), scaled)) return write_fixed_exact(out, value, Decimals);
    *out = '-';
    out += std::signbit(value) ? 1 : 0;
    // The decimals after the point, as the bytes of a little-endian word.
    const auto decimals_text = [](std::uint32_t fraction) -> std::uint64_t {
        if constexpr (Decimals == 2) {
            std::uint16_t pair;
            std::memcpy(&pair, digit_pairs + 2 * fraction, 2);
            return pair;
        } else {
            return '0' + fraction;
        }
    };
    if (little_endian && scaled < 10000 * unit) {
        // Chart coordinates: below 10^4, all of it in one store.
        const auto small = static_cast<std::uint32_t>(scaled);
        const std::uint32_t whole = small / unit;
        return write_small(out, whole, '.' | decimals_text(small - whole * unit) << 8, 1 + Decimals);
    }
    const std::uint64_t whole = scaled / unit;
    const auto fraction = static_cast<std::uint32_t>(scaled - whole * unit);
    out = write_whole(out, whole);
    out[0] = '.';
    if constexpr (Decimals == 2) {
        std::memcpy(out + 1, digit_pairs + 2 * fraction, 2);
    } else {
        out[1] = static_cast<char>('0' + fraction);
    }
    return out + 1 + Decimals;
}

}  // namespace number_format_detail

inline char* write_fixed2(char* out, double value) noexcept {
    return number_format_detail::write_fixed_digits<2>(out, value);
}

inline char* write_fixed1(char* out, double value) noexcept {
    return number_format_detail::write_fixed_digits<1>(out, value);
}

}  // namespace mirovak
