// Nanoseconds (CPU time, best of 5 passes) per number for the SVG number writers on chart coordinates,
// next to std::to_chars and to the previous writer (kept below for the
// comparison), then the exactness run: every writer against std::to_chars on
// COUNT probing values (default 100M, see tests/cpp/support/number_cases.hpp).
//
//     number_format_bench [COUNT]

#include <time.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <random>
#include <string_view>
#include <vector>

#include "../tests/cpp/support/number_cases.hpp"
#include "mirovak/render/number_format.hpp"

namespace {

using mirovak::max_number_chars;

// The writer before the integer fast path: floor, a fraction test and a
// digit-at-a-time division loop.
char* previous_write_fixed(char* out, double value, int decimals) noexcept {
    // Non-finite values are handed to the current writer, so only finite numbers reach the integer
    // path below.
    if (!std::isfinite(value)) return mirovak::write_fixed(out, value, decimals);
    // The table is indexed by `decimals`, so the only valid arguments are 0, 1 and 2. The
    // benchmark passes 1 and 2.
    constexpr double powers_of_ten[] = {1.0, 10.0, 100.0};
    const double scaled = std::fabs(value) * powers_of_ten[decimals];
    // Scaled values at or above this bound skip the integer path and are written by std::to_chars
    // at the end.
    if (scaled < 1099511627776.0) {
        const double whole = std::floor(scaled);
        const double fraction = scaled - whole;
        // A fraction close to one half is a near tie, so it is left to std::to_chars. For example,
        // 0.125 with 2 decimals scales to exactly 12.5 and takes the fallback.
        if (std::fabs(fraction - 0.5) > 0x1p-10) {
            // Rounds to nearest by adding one when the fraction is above one half. For example,
            // 12.346 with 2 decimals scales to about 1234.6, so whole is 1234 and digits is 1235.
            std::uint64_t digits = static_cast<std::uint64_t>(whole) + (fraction > 0.5 ? 1 : 0);
            // Uses the sign bit, not a comparison, so -0.001 with 2 decimals still prints "-0.00",
            // as std::to_chars does.
            if (std::signbit(value)) *out++ = '-';
            constexpr std::size_t window = 24;
            char buffer[2 * window];
            // Digits are written backwards from the middle of a double-width buffer, so `begin`
            // only moves down from `buffer + window`.
            char* end = buffer + window;
            char* begin = end;
            // Fraction digits come out first, lowest digit first. For example, 1235 with 2
            // decimals writes '5' and '3' and leaves 12.
            for (int i = 0; i < decimals; ++i) {
                *--begin = static_cast<char>('0' + digits % 10);
                digits /= 10;
            }
            *--begin = '.';
            // do-while writes at least one integer digit, so 0.04 with 2 decimals becomes "0.04",
            // not ".04".
            do {
                *--begin = static_cast<char>('0' + digits % 10);
                digits /= 10;
            } while (digits != 0);
            const std::size_t length = static_cast<std::size_t>(end - begin);
            // Copies a whole window instead of `length` bytes. Only the first `length` bytes form
            // the number, and the returned pointer marks their end.
            std::memcpy(out, begin, window);
            return out + length;
        }
    }
    // Reached by near ties and by large values.
    return std::to_chars(out, out + max_number_chars, value, std::chars_format::fixed, decimals).ptr;
}

// CPU time, so other work on a shared machine does not count.
double thread_cpu_nanoseconds() {
    timespec now{};
    // CLOCK_THREAD_CPUTIME_ID counts only this thread's CPU time.
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) * 1e9 + static_cast<double>(now.tv_nsec);
}

// A template parameter, not a function pointer, so each writer's lambda can be inlined into the
// timing loop.
template <typename Write>
double nanoseconds_per_number(const std::vector<double>& values, Write write) {
    char buffer[max_number_chars];
    std::size_t total = 0;
    // Starts far above any real pass time so the first pass always sets it.
    double best = 1e300;
    for (int round = 0; round < 5; ++round) {
        const double start = thread_cpu_nanoseconds();
        // Summing the lengths gives every write a result that is used later.
        for (double value : values) total += static_cast<std::size_t>(write(buffer, value) - buffer);
        best = std::min(best, thread_cpu_nanoseconds() - start);
    }
    // Reads `total` so the sum stays live. It is zero only if every write returned an empty
    // number.
    if (total == 0) std::puts("");
    // Best pass divided by the count. For example, 20 ms over 1,000,000 values gives 20 ns.
    return best / static_cast<double>(values.size());
}

// Every writer against std::to_chars on `count` probing values; prints the
// first differences and returns their number.
std::uint64_t exactness_run(std::uint64_t count) {
    using namespace mirovak::number_cases;
    // Fixed seed, so a reported difference reproduces from COUNT alone.
    Random random(20261212);
    std::uint64_t differences = 0;
    std::uint64_t per_category[category_count] = {};
    char ours[max_number_chars];
    char theirs[max_number_chars];
    // Compares the writer's bytes in `ours` up to `end` with the reference in `theirs`. A decimals
    // value of -1 asks the reference for the shortest form.
    const auto check = [&](double value, int decimals, char* end) {
        char* expected = reference(theirs, theirs + sizeof theirs, value, decimals);
        const std::string_view a(ours, static_cast<std::size_t>(end - ours));
        const std::string_view b(theirs, static_cast<std::size_t>(expected - theirs));
        if (a == b) return;
        // Every difference is counted, but only the first ten are printed.
        if (++differences <= 10) {
            // %a prints the exact binary value in hex, so a difference can be reproduced exactly.
            std::printf("  DIFFERENCE %a (%d decimals): %.*s, expected %.*s\n", value, decimals,
                        static_cast<int>(a.size()), a.data(), static_cast<int>(b.size()), b.data());
        }
    };
    for (std::uint64_t i = 0; i < count; ++i) {
        // Categories are taken in turn, so per-category counts differ by at most one.
        const int category = static_cast<int>(i % category_count);
        const double value = make_case(category, random);
        ++per_category[category];
        check(value, 2, mirovak::write_fixed2(ours, value));
        check(value, 1, mirovak::write_fixed1(ours, value));
        // The shortest writer's own work is whole numbers; a sample keeps the run short.
        if (i % 16 == 0) check(value, -1, mirovak::write_shortest(ours, value));
    }
    std::printf("exactness: %llu values (", static_cast<unsigned long long>(count));
    for (int c = 0; c < category_count; ++c) {
        std::printf("%s%llu", c ? " " : "", static_cast<unsigned long long>(per_category[c]));
    }
    std::printf(" per category), N2 and N1 each, shortest on every 16th: %llu differences\n",
                static_cast<unsigned long long>(differences));
    return differences;
}

}  // namespace

int main(int argc, char** argv) {
    // A non-numeric argument parses as 0, which makes the exactness run check nothing.
    const std::uint64_t count = argc > 1 ? std::strtoull(argv[1], nullptr, 10) : 100'000'000;

    // Fixed seed, so every run times the same values.
    std::mt19937_64 random(7);
    // The range includes negative values, so the sign path is timed as well.
    std::uniform_real_distribution<double> coordinate(-50.0, 1500.0);
    std::vector<double> values(1'000'000);
    for (double& value : values) value = coordinate(random);
    std::vector<double> whole(values.size());
    // The same values rounded, so the shortest writer is also timed on whole numbers.
    for (std::size_t i = 0; i < whole.size(); ++i) whole[i] = std::round(values[i]);

    // Returns a lambda with `decimals` captured, used for the std::to_chars column.
    const auto to_chars = [](int decimals) {
        return [decimals](char* out, double v) {
            return std::to_chars(out, out + max_number_chars, v, std::chars_format::fixed, decimals).ptr;
        };
    };
    std::printf("%-16s %10s %16s %16s\n", "writer", "ns/number", "previous writer", "std::to_chars");
    std::printf("%-16s %10.2f %16.2f %16.2f\n", "N2",
                nanoseconds_per_number(values, [](char* out, double v) { return mirovak::write_fixed2(out, v); }),
                nanoseconds_per_number(values, [](char* out, double v) { return previous_write_fixed(out, v, 2); }),
                nanoseconds_per_number(values, to_chars(2)));
    std::printf("%-16s %10.2f %16.2f %16.2f\n", "N1",
                nanoseconds_per_number(values, [](char* out, double v) { return mirovak::write_fixed1(out, v); }),
                nanoseconds_per_number(values, [](char* out, double v) { return previous_write_fixed(out, v, 1); }),
                nanoseconds_per_number(values, to_chars(1)));
    // With no precision, fixed notation gives the shortest digits that read back to the same
    // value.
    const auto shortest_to_chars = [](char* out, double v) {
        return std::to_chars(out, out + max_number_chars, v, std::chars_format::fixed).ptr;
    };
    // "-" fills the previous-writer column because the previous writer has no shortest form.
    std::printf("%-16s %10.2f %16s %16.2f\n", "shortest", 
                nanoseconds_per_number(values, [](char* out, double v) { return mirovak::write_shortest(out, v); }),
                "-", nanoseconds_per_number(values, shortest_to_chars));
    std::printf("%-16s %10.2f %16s %16.2f\n", "shortest, whole",
                nanoseconds_per_number(whole, [](char* out, double v) { return mirovak::write_shortest(out, v); }),
                "-", nanoseconds_per_number(whole, shortest_to_chars));
    // The exit status is non-zero when any difference was found.
    return exactness_run(count) == 0 ? 0 : 1;
}
