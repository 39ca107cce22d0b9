/*
 * Checks preset themes against fixed texts. Each preset's indented output must equal its stored
 * text, and its compact output must equal that text with the layout removed. The tests also pin
 * the preset names and their order, the start of the compact form, and the fallback to dark for
 * any name that does not match exactly.
 */
#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "mirovak/theme/runtime_theme.hpp"
#include "theme_preset_texts.hpp"

namespace mirovak {
namespace {

// The compact form of an indented text: whitespace outside strings removed.
std::string without_layout(std::string_view text) {
    std::string out;
    bool in_string = false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (in_string) {
            out += c;
            // A backslash copies the following byte as well, so an escaped quote does not end the
            // string; only blanks and newlines outside strings are dropped.
            if (c == '\\') {
                out += text[++i];
            } else if (c == '"') {
                in_string = false;
            }
        } else if (c == '"') {
            in_string = true;
            out += c;
        } else if (c != ' ' && c != '\n') {
            out += c;
        }
    }
    return out;
}

struct PresetText {
    std::string_view name;
    const char* pretty;
};

constexpr PresetText preset_texts[] = {
    {"dark", test::dark_preset_json},
    {"light", test::light_preset_json},
    {"high_contrast", test::high_contrast_preset_json},
    {"cyberpunk", test::cyberpunk_preset_json},
};

TEST(RuntimeTheme, PresetsWriteEveryValueInBothForms) {
    for (const auto& preset : preset_texts) {
        SCOPED_TRACE(preset.name);
        const RuntimeTheme theme = RuntimeTheme::from_preset(preset.name);
        EXPECT_EQ(theme.to_json_pretty(), preset.pretty);
        // Because the compact text must equal the indented one without layout, both forms carry
        // the same members in the same order.
        EXPECT_EQ(theme.to_json(), without_layout(preset.pretty));
    }
}

TEST(RuntimeTheme, CompactFormStartsAsDocumented) {
    EXPECT_TRUE(RuntimeTheme::from_preset("dark").to_json().starts_with(
        R"({"name":"Dark","colors":{"toolbar_bg":"#131722",)"));
}

TEST(RuntimeTheme, UnknownPresetNamesGiveDark) {
    const RuntimeTheme dark = RuntimeTheme::from_preset("dark");
    // Matching is exact, so a different case, a trailing blank or a hyphen for the underscore all
    // fall back to dark.
    for (std::string_view name : {"Dark", "", "unknown", "LIGHT", "light ", "high-contrast"}) {
        SCOPED_TRACE(name);
        EXPECT_EQ(RuntimeTheme::from_preset(name), dark);
    }
    // Shows that the equality above does not hold for every pair of presets.
    EXPECT_NE(RuntimeTheme::from_preset("light"), dark);
}

TEST(RuntimeTheme, PresetNamesInOrderAndEachSelectsItsOwnPreset) {
    const auto names = RuntimeTheme::presets();
    ASSERT_EQ(names.size(), 4u);
    EXPECT_EQ(names[0], "dark");
    EXPECT_EQ(names[1], "light");
    EXPECT_EQ(names[2], "high_contrast");
    EXPECT_EQ(names[3], "cyberpunk");
    EXPECT_EQ(RuntimeTheme::from_preset("high_contrast").name, "High Contrast");
    EXPECT_EQ(RuntimeTheme::from_preset("cyberpunk").name, "Cyberpunk");
}

}  // namespace
}  // namespace mirovak
