// Long mutation-fuzzing run of runtime theme reading with a fixed seed.
// Usage: theme_json_fuzz [runs] [seed]; exits non-zero when an accepted text
// gives a theme whose own JSON does not read back.

#include <chrono>
#include <cstdio>
#include <cstdlib>

#include "../tests/cpp/theme_json_fuzzer.hpp"

int main(int argc, char** argv) {
    const std::uint64_t runs = argc > 1 ? std::strtoull(argv[1], nullptr, 10) : 400000;
    const std::uint64_t seed = argc > 2 ? std::strtoull(argv[2], nullptr, 10) : 20240601;
    const auto start = std::chrono::steady_clock::now();
    const auto counts = mirovak::test::run_theme_json_fuzz(seed, runs);
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    std::printf("runs %llu, accepted %llu, rejected %llu, not read back %llu, %.2f s (%.1f us per run)\n",
                static_cast<unsigned long long>(counts.runs), static_cast<unsigned long long>(counts.accepted),
                static_cast<unsigned long long>(counts.rejected),
                static_cast<unsigned long long>(counts.not_read_back), seconds,
                counts.runs ? seconds * 1e6 / static_cast<double>(counts.runs) : 0.0);
    for (const auto& text : counts.failures) std::printf("not read back: %s\n", text.c_str());
    return counts.not_read_back == 0 ? 0 : 1;
}
