// Nanoseconds per number for the SVG number writers, next to std::to_chars.

#include <charconv>
#include <chrono>
#include <cstdio>
#include <random>
#include <vector>

#include "mirovak/render/number_format.hpp"

namespace {

template <typename Write>
double nanoseconds_per_number(const std::vector<double>& values, Write write) {
    char buffer[mirovak::max_number_chars];
    std::size_t total = 0;
    const auto start = std::chrono::steady_clock::now();
    for (int round = 0; round < 10; ++round) {
        for (double value : values) total += static_cast<std::size_t>(write(buffer, value) - buffer);
    }
    const auto elapsed = std::chrono::steady_clock::now() - start;
    if (total == 0) std::puts("");
    return std::chrono::duration<double, std::nano>(elapsed).count() / (10.0 * static_cast<double>(values.size()));
}

}  // namespace

int main() {
    std::mt19937_64 random(7);
    std::uniform_real_distribution<double> coordinate(-50.0, 1500.0);
    std::vector<double> values(1'000'000);
    for (double& value : values) value = coordinate(random);

    const double fixed2 = nanoseconds_per_number(values, [](char* out, double v) { return mirovak::write_fixed(out, v, 2); });
    const double to_chars2 = nanoseconds_per_number(values, [](char* out, double v) {
        return std::to_chars(out, out + mirovak::max_number_chars, v, std::chars_format::fixed, 2).ptr;
    });
    const double fixed1 = nanoseconds_per_number(values, [](char* out, double v) { return mirovak::write_fixed(out, v, 1); });
    const double to_chars1 = nanoseconds_per_number(values, [](char* out, double v) {
        return std::to_chars(out, out + mirovak::max_number_chars, v, std::chars_format::fixed, 1).ptr;
    });
    const double shortest = nanoseconds_per_number(values, [](char* out, double v) { return mirovak::write_shortest(out, v); });
    std::printf("N2 writer        %6.1f ns/number   std::to_chars fixed 2: %6.1f ns/number\n", fixed2, to_chars2);
    std::printf("N1 writer        %6.1f ns/number   std::to_chars fixed 1: %6.1f ns/number\n", fixed1, to_chars1);
    std::printf("shortest writer  %6.1f ns/number\n", shortest);
}
