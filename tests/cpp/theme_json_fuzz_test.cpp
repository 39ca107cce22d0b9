/*
 * Checks theme reading with the shared mutation fuzzer. Every preset in array form, with keys
 * dropped and records written as arrays, must read back to itself. A bounded, seeded run must
 * accept no text whose theme then fails to read back.
 */
#include <gtest/gtest.h>

#include "mirovak/theme/runtime_theme.hpp"
#include "theme_json_fuzzer.hpp"

namespace mirovak {
namespace {

TEST(RuntimeThemeJsonFuzz, ArrayFormOfEveryPresetReads) {
    for (std::string_view name : RuntimeTheme::presets()) {
        const RuntimeTheme theme = RuntimeTheme::from_preset(name);
        const auto read = RuntimeTheme::from_json(test::as_array_text(theme.to_json()));
        ASSERT_TRUE(read.has_value()) << name;
        EXPECT_EQ(*read, theme);
    }
}

TEST(RuntimeThemeJsonFuzz, MutatedTextsNeverGiveAThemeThatDoesNotReadBack) {
    // A fixed seed repeats the same 5000 mutations on every run, so any failure reproduces.
    const test::ThemeFuzzCounts counts = test::run_theme_json_fuzz(20240601, 5000);
    EXPECT_EQ(counts.runs, 5000u);
    EXPECT_EQ(counts.not_read_back, 0u);
    // Each stored failing text, at most ten, is reported as a failure of its own.
    for (const std::string& text : counts.failures) ADD_FAILURE() << text;
    // Both outcomes are exercised.
    EXPECT_GT(counts.accepted, 200u);
    EXPECT_GT(counts.rejected, 2000u);
}

}  // namespace
}  // namespace mirovak
