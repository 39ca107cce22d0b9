/*
 * Checks the exact JSON text written for primitive records, and for the envelope that puts a
 * tool's shared data first and its own fields after. json_of drives write_json through a
 * JsonWriter into a string and requires the writer to report a complete document. Each expected
 * string is therefore the whole output, key order included. write_primitive_json takes the shared
 * data and a callback that adds fields through JsonFields. The last test shows that a writer
 * failure turns the whole result into an empty string.
 */
#include "mirovak/primitives/primitive_json.hpp"

#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

#include "mirovak/primitives/json_writer.hpp"
#include "mirovak/primitives/types.hpp"

namespace mirovak {
namespace {

// Besides returning the text, this fails the current test if the writer has an unclosed or invalid
// document.
template <typename Record>
std::string json_of(const Record& record) {
    std::string out;
    JsonWriter json(out);
    write_json(json, record);
    EXPECT_TRUE(json.complete());
    return out;
}

// The default data object is reused as the "data" value in the envelope test. Unset optionals are
// written as null, and whole doubles keep their ".0" (width 2.0).
constexpr const char* default_data_json =
    R"j({"id":0,"type_id":"","display_name":"","color":{"stroke":"#2196F3","fill":null},)j"
    R"j("width":2.0,"style":"solid","text":null,"locked":false,"visible":true,"z_order":0,)j"
    R"j("timeframe_visibility":null,"sync_mode":"None","pane_id":null,"window_id":null})j";

TEST(PrimitiveJson, DefaultDataListsEveryFieldInDeclarationOrder) {
    EXPECT_EQ(json_of(PrimitiveData{}), default_data_json);
}

// The text and level records list their fields in a fixed order with these defaults, for example
// font_size 14.0 and fill_opacity 0.1.
TEST(PrimitiveJson, TextLabelAndLevelDefaults) {
    EXPECT_EQ(json_of(PrimitiveText::make("A")),
              R"j({"content":"A","font_size":14.0,"color":null,"bold":false,"italic":false,)j"
              R"j("v_align":"Start","h_align":"Center"})j");
    EXPECT_EQ(json_of(FibLevelConfig::make(0.618)),
              R"j({"level":0.618,"visible":true,"color":null,"width":null,"style":"solid",)j"
              R"j("fill_color":null,"fill_opacity":0.1,"fill_enabled":false})j");
}

// Every field is moved off its default. The test checks escaping of a quote and a newline, a
// negative z_order, and the largest uint32 and uint64 values written exactly.
TEST(PrimitiveJson, EveryDataFieldIsWritten) {
    PrimitiveData data = PrimitiveData::make("note", "Note \"1\"", "#FF000030", 1.0);
    data.id = 42;
    data.color.fill = "rgba(1, 2, 3, 0.5)";
    data.style = PrimitiveLineStyle::sparsedotted;
    data.text = PrimitiveText::make("line\nbreak");
    data.text->color = "#fff";
    data.text->bold = true;
    data.text->v_align = TextAlign::End;
    data.text->h_align = TextAlign::Start;
    data.locked = true;
    data.visible = false;
    data.z_order = -3;
    TimeframeVisibility visibility;
    visibility.ticks = true;
    // A set range is written as a two-element array [min, max]; ranges left unset stay null.
    visibility.minutes = TimeframeVisibility::Range{1, 59};
    visibility.months = TimeframeVisibility::Range{0, 4294967295u};
    data.timeframe_visibility = visibility;
    data.sync_mode = SyncMode::SameSymbol;
    data.pane_id = 7;
    // 18446744073709551615 is the largest uint64. Its exact digits in the output show the value is
    // not passed through a double.
    data.window_id = 18446744073709551615ull;
    EXPECT_EQ(json_of(data),
              R"j({"id":42,"type_id":"note","display_name":"Note \"1\"",)j"
              R"j("color":{"stroke":"#FF000030","fill":"rgba(1, 2, 3, 0.5)"},"width":1.0,)j"
              R"j("style":"sparsedotted","text":{"content":"line\nbreak","font_size":14.0,)j"
              R"j("color":"#fff","bold":true,"italic":false,"v_align":"End","h_align":"Start"},)j"
              R"j("locked":true,"visible":false,"z_order":-3,"timeframe_visibility":{"ticks":true,)j"
              R"j("seconds":null,"minutes":[1,59],"hours":null,"days":null,"weeks":null,)j"
              R"j("months":[0,4294967295],"ranges":false},"sync_mode":"SameSymbol","pane_id":7,)j"
              R"j("window_id":18446744073709551615})j");
}

// JSON has no literal for infinity or NaN, so a non-finite width is written as null.
TEST(PrimitiveJson, NonFiniteWidthIsNull) {
    PrimitiveData data;
    data.width = std::numeric_limits<double>::infinity();
    EXPECT_NE(json_of(data).find(R"j("width":null,)j"), std::string::npos);
    data.width = std::numeric_limits<double>::quiet_NaN();
    EXPECT_NE(json_of(data).find(R"j("width":null,)j"), std::string::npos);
}

TEST(PrimitiveJson, StyleAndSyncNames) {
    const std::pair<PrimitiveLineStyle, const char*> styles[] = {
        {PrimitiveLineStyle::solid, "solid"},
        {PrimitiveLineStyle::dotted, "dotted"},
        {PrimitiveLineStyle::dashed, "dashed"},
        {PrimitiveLineStyle::largedashed, "largedashed"},
        {PrimitiveLineStyle::sparsedotted, "sparsedotted"},
    };
    for (const auto& [style, name] : styles) EXPECT_EQ(line_style_name(style), name);
    EXPECT_EQ(sync_mode_name(SyncMode::Everywhere), "Everywhere");
}

// The envelope writes "data" first, then the tool's fields in call order. Integers have no decimal
// point, doubles keep one, 1.5e-7 stays in exponent form, an empty optional becomes null, and
// record nests an object.
TEST(PrimitiveJson, EnvelopePutsDataFirstThenTheToolsFields) {
    const std::vector<double> ratios{0.0, 0.5, 1.5e-7};
    const std::vector<FibLevelConfig> levels{FibLevelConfig::make(1.0)};
    const std::string json = write_primitive_json(PrimitiveData{}, [&](JsonFields& out) {
        out.field("bar1", 10.0)
            .field("count", std::uint32_t{12})
            .field("offset", -3)
            .field("flag", true)
            .field("mode", "Both")
            .field("levels", std::span<const double>(ratios))
            .field("level_configs", std::span<const FibLevelConfig>(levels))
            .field("fill", std::optional<std::string>{})
            .record("text", PrimitiveText::make("x"));
    });
    EXPECT_EQ(json, std::string(R"j({"data":)j") + default_data_json +
                        R"j(,"bar1":10.0,"count":12,"offset":-3,"flag":true,"mode":"Both",)j"
                        R"j("levels":[0.0,0.5,1.5e-7],"level_configs":[{"level":1.0,"visible":true,)j"
                        R"j("color":null,"width":null,"style":"solid","fill_color":null,)j"
                        R"j("fill_opacity":0.1,"fill_enabled":false}],"fill":null,)j"
                        R"j("text":{"content":"x","font_size":14.0,"color":null,"bold":false,)j"
                        R"j("italic":false,"v_align":"Start","h_align":"Center"}})j");
}

TEST(PrimitiveJson, EnvelopeGivesEmptyTextWhenTheWriterFails) {
    const std::string json = write_primitive_json(PrimitiveData{}, [](JsonFields& out) {
        // A bare value with no key puts the writer into an error state.
        out.writer().double_value(1.0);  // a value without its key
    });
    // On failure the envelope returns an empty string rather than partial text.
    EXPECT_EQ(json, "");
}

}  // namespace
}  // namespace mirovak
