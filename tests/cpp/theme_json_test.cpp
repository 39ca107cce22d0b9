/*
 * Tests the JSON form of RuntimeTheme. Every written form, compact and indented, of the presets
 * and of an unusual theme must read back equal, with texts escaped and numbers written shortest
 * for their field width. Malformed, mistyped, out-of-range, missing and repeated input is
 * rejected, while surrounding whitespace, unknown members, omitted optional texts and arrays in
 * place of records are accepted. Variants are built either by replacing a piece of the dark
 * preset's compact text or by editing that text as an ordered document tree.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "mirovak/theme/runtime_theme.hpp"

namespace mirovak {
namespace {

using Json = nlohmann::ordered_json;

// Built once on first use as a function-local static and shared by every test.
const std::string& dark_text() {
    static const std::string text = RuntimeTheme::from_preset("dark").to_json();
    return text;
}

// The dark preset's compact text with one piece of it replaced.
std::string dark_with(std::string_view from, std::string_view to) {
    std::string text = dark_text();
    // Only the first occurrence is replaced; a piece that is not found fails the test and leaves
    // the text unchanged.
    const auto at = text.find(from);
    EXPECT_NE(at, std::string::npos) << from;
    if (at != std::string::npos) text.replace(at, from.size(), to);
    return text;
}

// The dark preset as a document tree, to build variants from.
Json dark_document() { return Json::parse(dark_text()); }

// Replaces every record member of `document` by the array of its values.
Json as_arrays(const Json& document) {
    // Json is ordered_json, so items() walks members in their written order and the array holds
    // values in the order the theme writer uses. Nested records become nested arrays, and arrays
    // and other values are copied as they are.
    Json array = Json::array();
    for (const auto& [key, value] : document.items()) {
        array.push_back(value.is_object() ? as_arrays(value) : value);
    }
    return array;
}

RuntimeTheme unusual_theme() {
    RuntimeTheme theme = RuntimeTheme::from_preset("cyberpunk");
    theme.name = "q\"b\\s/\x01\x1f\b\f\n\r\t \xC3\xA9 \xE2\x82\xAC \xF0\x9D\x84\x9E";
    // The explicit length of 10 keeps the embedded NUL and the text after it in the string.
    theme.chart.grid_line_horz = std::string("nul\0inside", 10);
    theme.series.candle_down_border = "";
    theme.chart.background = "rgba(1, 2, 3, 0.5)";
    theme.colors.button_rounding = 0.1f;
    // Float extremes (the largest value, the smallest subnormal, negative zero and 16777216) check
    // that writing keeps each value exact at float width.
    theme.sizing.dropdown_min_width = std::numeric_limits<float>::max();
    theme.sizing.border_radius = std::numeric_limits<float>::denorm_min();
    theme.sizing.top_toolbar_height = -0.0f;
    theme.sizing.button_height = 16777216.0f;
    theme.series.line_width = 0.1;
    theme.fonts.size_small = 1e300;
    theme.fonts.size_large = std::numeric_limits<double>::denorm_min();
    theme.effects.hover_scale = 123456789.125;
    theme.fonts.weight_bold = 65535;
    theme.fonts.weight_light = 0;
    return theme;
}

TEST(RuntimeThemeJson, EveryWrittenFormReadsBackToTheSameTheme) {
    std::vector<RuntimeTheme> themes;
    for (std::string_view name : RuntimeTheme::presets()) themes.push_back(RuntimeTheme::from_preset(name));
    themes.push_back(unusual_theme());
    for (const RuntimeTheme& theme : themes) {
        SCOPED_TRACE(theme.name);
        // Both forms must read back equal and must also reproduce the same compact text, so no
        // value drifts through a write-and-read cycle.
        for (const std::string& text : {theme.to_json(), theme.to_json_pretty()}) {
            const auto read = RuntimeTheme::from_json(text);
            ASSERT_TRUE(read.has_value()) << text;
            EXPECT_EQ(*read, theme);
            EXPECT_EQ(read->to_json(), theme.to_json());
        }
    }
}

TEST(RuntimeThemeJson, TextsAreEscapedAndNumbersShortestForTheirWidth) {
    const std::string text = unusual_theme().to_json();
    const std::string_view expected[] = {
        R"("name":"q\"b\\s/\u0001\u001f\b\f\n\r\t é € 𝄞")",
        R"("grid_line_horz":"nul\u0000inside")",
        R"("grid_line_vert":null)",
        R"("candle_down_border":"")",
        R"("button_rounding":0.1,)",
        R"("top_toolbar_height":-0.0,)",
        R"("line_width":0.1,)",
        R"("hover_scale":123456789.125})",
        R"("weight_bold":65535,)",
        R"("weight_light":0,)",
    };
    // Pieces may match anywhere in the compact text; a trailing comma or brace pins the member's
    // place, so hover_scale must end its record.
    for (std::string_view piece : expected) EXPECT_NE(text.find(piece), std::string::npos) << piece;
}

TEST(RuntimeThemeJson, PrettyFormIndentsTwoBlanksPerLevel) {
    const std::string text = RuntimeTheme::from_preset("dark").to_json_pretty();
    // Members are joined by ": " and each level indents two more blanks; the text ends at the
    // closing brace with no newline.
    EXPECT_TRUE(text.starts_with("{\n  \"name\": \"Dark\",\n  \"colors\": {\n    \"toolbar_bg\": \"#131722\",\n"));
    EXPECT_NE(text.find("\n    \"warning\": \"#ff9800\"\n  },\n  \"chart\": {\n"), std::string::npos);
    EXPECT_TRUE(text.ends_with("\n    \"hover_scale\": 0.97\n  }\n}"));
}

TEST(RuntimeThemeJson, RejectsInvalidTexts) {
    const std::string valid = dark_text();
    // A text must be exactly one theme record. Empty, non-record, trailing and doubled texts fail,
    // as do a byte order mark and a truncated text. Raw control bytes and a lead byte with no
    // continuation inside a string fail too.
    const std::string rejected[] = {
        "",
        " \t\r\n",
        "{}",
        "[]",
        "null",
        "\"Dark\"",
        "not json",
        valid + " x",
        valid + ",",
        valid + valid,
        "\xEF\xBB\xBF" + valid,
        valid.substr(0, valid.size() - 1),
        // wrong value types
        dark_with(R"("name":"Dark")", R"("name":null)"),
        dark_with(R"("name":"Dark")", R"("name":5)"),
        dark_with(R"("size_small":11.0)", R"("size_small":"11")"),
        dark_with(R"("hover_scale":0.97)", R"("hover_scale":true)"),
        dark_with(R"("toolbar_bg":"#131722")", R"("toolbar_bg":["#131722"])"),
        dark_with(R"("grid_line_horz":null)", R"("grid_line_horz":0)"),
        // 16-bit integers: whole, in range, without fraction or exponent
        dark_with(R"("weight_bold":600)", R"("weight_bold":700.5)"),
        dark_with(R"("weight_bold":600)", R"("weight_bold":600.0)"),
        dark_with(R"("weight_bold":600)", R"("weight_bold":6e2)"),
        dark_with(R"("weight_bold":600)", R"("weight_bold":65536)"),
        dark_with(R"("weight_bold":600)", R"("weight_bold":-1)"),
        dark_with(R"("weight_bold":600)", R"("weight_bold":99999999999999999999999)"),
        // numbers that do not fit their field
        dark_with(R"("button_rounding":4.0)", R"("button_rounding":1e39)"),
        dark_with(R"("button_rounding":4.0)", R"("button_rounding":-3.5e38)"),
        dark_with(R"("dropdown_min_width":160.0)", R"("dropdown_min_width":340282356779733661637539395458142568448)"),
        dark_with(R"("line_width":2.0)", R"("line_width":1e309)"),
        // missing, repeated and surplus members
        dark_with(R"("grid_line":"#2a2e3999",)", ""),
        dark_with(R"("effects":{)", R"("effects":{"hover_scale":1.0,)"),
        dark_with(R"({"name":"Dark",)", R"({"name":"Dark","name":"Dark",)"),
        dark_with(R"("sizing":{)", R"("sizing":{"border_radius":1,"border_radius":1,)"),
        // syntax
        dark_with(R"("warning":"#ff9800")", R"("warning":"#ff9800",)"),
        dark_with(R"({"name")", R"({/* c */"name")"),
        dark_with(R"("Dark")", "\"Da\x01rk\""),
        dark_with(R"("Dark")", "\"D\xC3rk\""),
    };
    // Integer fields take neither a fraction nor an exponent, even 600.0 or 6e2, which name whole
    // numbers. Float fields refuse numbers beyond the float range.
    for (const std::string& text : rejected) {
        EXPECT_FALSE(RuntimeTheme::from_json(text).has_value()) << text;
    }
}

TEST(RuntimeThemeJson, RecordsMustKeepTheirShape) {
    // Edits a parsed copy of the dark preset, writes it compact and reports whether reading
    // refuses it.
    const auto rejected_after = [](auto change) {
        Json document = dark_document();
        change(document);
        return !RuntimeTheme::from_json(document.dump()).has_value();
    };
    EXPECT_TRUE(rejected_after([](Json& d) { d["chart"] = "#131722"; }));
    // In array form a record needs exactly its member count, so dropping the value at index 8
    // fails and so does appending one.
    EXPECT_TRUE(rejected_after([](Json& d) { d["sizing"] = as_arrays(d["sizing"]); d["sizing"].erase(8); }));
    EXPECT_TRUE(rejected_after([](Json& d) { d["sizing"] = as_arrays(d["sizing"]); d["sizing"].push_back(1.0); }));
    // The whole theme in array form with its seventh member removed.
    EXPECT_TRUE(rejected_after([](Json& d) { d = as_arrays(d); d.erase(6); }));
    // Array positions keep the type rules of the members they stand for, so 1.5 at index 6 of
    // fonts is refused.
    EXPECT_TRUE(rejected_after([](Json& d) { d["fonts"] = as_arrays(d["fonts"]); d["fonts"][6] = 1.5; }));
}

TEST(RuntimeThemeJson, AcceptsWhatTheFormatAllows) {
    const RuntimeTheme dark = RuntimeTheme::from_preset("dark");
    const auto read = [](const std::string& text) {
        const auto theme = RuntimeTheme::from_json(text);
        EXPECT_TRUE(theme.has_value()) << text;
        // A failed read records a failure and yields a default theme, so the comparisons after it
        // fail instead of dereferencing an empty optional.
        return theme.value_or(RuntimeTheme{});
    };
    // Surrounding whitespace.
    EXPECT_EQ(read(dark_text() + "\n"), dark);
    EXPECT_EQ(read(" \t\r\n" + dark_text() + "\r\n \t"), dark);
    EXPECT_EQ(read(dark.to_json_pretty()), dark);

    // Unknown members anywhere are skipped, whatever their value, and dropped.
    Json extra = dark_document();
    // Unknown members are skipped whatever they hold, even when their nested keys match known
    // member names.
    extra["extra"] = Json::parse(R"([1, {"name": 5, "chart": [[{}]]}, null])");
    extra["chart"]["unknown"] = {{"background", 1}};
    extra["fonts"].push_back({"weight_bold", 1.5});  // stays unknown: keys are exact
    std::string text = extra.dump();
    // The tree cannot hold a repeated key, so a second unknown member is spliced into the text
    // before the final brace. Unknown keys may repeat, while repeated known keys are refused.
    text.insert(text.size() - 1, R"(,"extra":"again")");
    // Writing back gives the plain dark text, so skipped members are not kept.
    EXPECT_EQ(read(text).to_json(), dark_text());

    // Optional texts may be left out or given.
    EXPECT_EQ(read(dark_with(R"("grid_line_horz":null,)", "")), dark);
    RuntimeTheme bordered = dark;
    bordered.series.candle_up_border = "#ffffff";
    EXPECT_EQ(read(dark_with(R"("candle_up_border":null)", R"("candle_up_border":"#ffffff")")), bordered);

    // Integers for float fields; tiny magnitudes become zero; -0 is a 16-bit zero.
    const RuntimeTheme numbers = read(dark_with(R"("size_small":11.0)", R"("size_small":12)"));
    // An integer is accepted for a float field and is written back with a fraction, as 12.0.
    EXPECT_NE(numbers.to_json().find(R"("size_small":12.0,)"), std::string::npos);
    // A magnitude below the float range becomes zero instead of being refused, unlike 1e39.
    EXPECT_EQ(read(dark_with(R"("button_rounding":4.0)", R"("button_rounding":1e-60)")).colors.button_rounding, 0.0f);
    EXPECT_EQ(read(dark_with(R"("hover_scale":0.97)", R"("hover_scale":-4)")).effects.hover_scale, -4.0);
    // Negative zero is a valid 16-bit zero, while -1 is refused; 65535 is the top of the range.
    EXPECT_EQ(read(dark_with(R"("weight_bold":600)", R"("weight_bold":-0)")).fonts.weight_bold, 0);
    EXPECT_EQ(read(dark_with(R"("weight_bold":600)", R"("weight_bold":65535)")).fonts.weight_bold, 65535);

    // Arrays in place of records, down to the whole theme.
    Json arrays = dark_document();
    arrays["sizing"] = as_arrays(arrays["sizing"]);
    EXPECT_EQ(read(arrays.dump()), dark);
    // as_arrays recurses, so here every record, the outer one included, is an array.
    EXPECT_EQ(read(as_arrays(dark_document()).dump()), dark);
}

// The midpoint of 1 and the next float is itself a double, so a text just above it first rounds to
// that double and then, as a tie, rounds to even, giving 1. Reading straight to float keeps the
// excess. The second text puts the deciding digit after 200 zeros, so the reader must not cut long
// digit strings short.
TEST(RuntimeThemeJson, Float32FieldsAreRoundedOnceFromTheirText) {
    // Both lie just above the midpoint between 1 and the next float; rounding
    // through a double would give 1.
    for (const std::string& digits : {std::string("1.00000005960464477539062500000001"),
                                      "1.000000059604644775390625" + std::string(200, '0') + "1"}) {
        const auto theme = RuntimeTheme::from_json(
            dark_with(R"("button_rounding":4.0)", R"("button_rounding":)" + digits));
        ASSERT_TRUE(theme.has_value());
        // The float just above 1.
        EXPECT_EQ(theme->colors.button_rounding, std::nextafter(1.0f, 2.0f));
    }
}

}  // namespace
}  // namespace mirovak
