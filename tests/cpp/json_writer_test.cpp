#include "mirovak/primitives/json_writer.hpp"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <cmath>
#include <limits>
#include <string>

namespace mirovak {
namespace {

std::string double_text(double value) {
    std::string out;
    append_json_double(out, value);
    return out;
}

std::string float_text(float value) {
    std::string out;
    append_json_float(out, value);
    return out;
}

struct DoubleCase {
    double value;
    const char* text;
};

TEST(JsonWriterNumbers, DoubleForms) {
    const double inf = std::numeric_limits<double>::infinity();
    const DoubleCase cases[] = {
        {0.0, "0.0"},
        {-0.0, "-0.0"},
        {2.0, "2.0"},
        {14.0, "14.0"},
        {0.1, "0.1"},
        {0.618, "0.618"},
        {-0.75, "-0.75"},
        {123.456, "123.456"},
        {1e15, "1000000000000000.0"},
        {1234567890123456.7, "1234567890123456.8"},
        {1e16, "1e16"},
        {1.5e17, "1.5e17"},
        {0.00001, "0.00001"},
        {0.000012345, "0.000012345"},
        {1e-6, "1e-6"},
        {1.5e-7, "1.5e-7"},
        {-2.5e-300, "-2.5e-300"},
        {5e-324, "5e-324"},
        {1.7976931348623157e308, "1.7976931348623157e308"},
        {0.30000000000000004, "0.30000000000000004"},
        {std::nan(""), "null"},
        {inf, "null"},
        {-inf, "null"},
    };
    for (const auto& c : cases) EXPECT_EQ(double_text(c.value), c.text) << c.text;
}

TEST(JsonWriterNumbers, FloatFormsUseTheFloatsOwnShortestDigits) {
    struct Case {
        float value;
        const char* text;
    };
    const Case cases[] = {
        {0.97f, "0.97"},
        {1.02f, "1.02"},
        {0.3f, "0.3"},
        {160.0f, "160.0"},
        {16777216.0f, "16777216.0"},
        {1e12f, "1000000000000.0"},
        {1e13f, "1e13"},
        {1e-6f, "0.000001"},
        {1e-7f, "1e-7"},
        {-0.0f, "-0.0"},
        {std::numeric_limits<float>::quiet_NaN(), "null"},
        {std::numeric_limits<float>::infinity(), "null"},
    };
    for (const auto& c : cases) EXPECT_EQ(float_text(c.value), c.text) << c.text;
}

TEST(JsonWriterNumbers, DoublesReadBackExactly) {
    const double values[] = {0.1, 1.0 / 3.0, 2.0 / 3.0 * 1e-5, 98765.4321, 6.02214076e23,
                             1e-5 * 0.999, 4.9406564584124654e-320, 9007199254740993.0};
    for (double value : values) {
        const std::string text = double_text(value);
        EXPECT_EQ(nlohmann::json::parse(text).get<double>(), value) << text;
    }
}

TEST(JsonWriterStrings, EscapesQuotesBackslashAndControlCharacters) {
    std::string out;
    append_json_string(out, std::string("a\"b\\c\b\f\n\r\t\x01\x1f\x7f", 13) + std::string(1, '\0'));
    EXPECT_EQ(out, "\"a\\\"b\\\\c\\b\\f\\n\\r\\t\\u0001\\u001f\x7f\\u0000\"");
}

TEST(JsonWriterStrings, KeepsUtf8AndSlashesRaw) {
    std::string out;
    append_json_string(out, "Head & Shoulders / 45.0\xC2\xB0 \xE2\x82\xAC");
    EXPECT_EQ(out, "\"Head & Shoulders / 45.0\xC2\xB0 \xE2\x82\xAC\"");
}

TEST(JsonWriter, CompactFormHasNoWhitespace) {
    std::string out;
    JsonWriter json(out);
    json.begin_object()
        .key("id").uint_value(18446744073709551615ull)
        .key("z").int_value(-3)
        .key("list").begin_array().double_value(1.0).bool_value(false).null_value().end_array()
        .key("empty").begin_object().end_object()
        .key("none").optional_string(std::nullopt)
        .key("some").optional_double(0.5)
        .end_object();
    EXPECT_EQ(out, R"({"id":18446744073709551615,"z":-3,"list":[1.0,false,null],"empty":{},"none":null,"some":0.5})");
    EXPECT_TRUE(json.complete());
}

TEST(JsonWriter, PrettyFormIndentsEveryMember) {
    std::string out;
    JsonWriter json(out, JsonLayout::indented());
    json.begin_object()
        .key("name").string_value("Dark")
        .key("colors").begin_object()
            .key("toolbar_bg").string_value("#131722")
            .key("weight").uint_value(700)
        .end_object()
        .key("pair").begin_array().uint_value(1).uint_value(2).end_array()
        .key("empty").begin_array().end_array()
        .end_object();
    EXPECT_EQ(out,
              "{\n"
              "  \"name\": \"Dark\",\n"
              "  \"colors\": {\n"
              "    \"toolbar_bg\": \"#131722\",\n"
              "    \"weight\": 700\n"
              "  },\n"
              "  \"pair\": [\n"
              "    1,\n"
              "    2\n"
              "  ],\n"
              "  \"empty\": []\n"
              "}");
    EXPECT_TRUE(json.complete());
}

TEST(JsonWriter, PrettyIndentIsConfigurable) {
    std::string out;
    JsonWriter json(out, JsonLayout::indented("\t"));
    json.begin_array().begin_object().key("a").float_value(0.5f).end_object().end_array();
    EXPECT_EQ(out, "[\n\t{\n\t\t\"a\": 0.5\n\t}\n]");
}

TEST(JsonWriter, MisuseIsReported) {
    const auto check = [](auto write) {
        std::string out;
        JsonWriter json(out);
        write(json);
        return json.ok();
    };
    EXPECT_FALSE(check([](JsonWriter& j) { j.begin_object().string_value("no key"); }));
    EXPECT_FALSE(check([](JsonWriter& j) { j.begin_array().key("k"); }));
    EXPECT_FALSE(check([](JsonWriter& j) { j.begin_object().end_array(); }));
    EXPECT_FALSE(check([](JsonWriter& j) { j.end_object(); }));
    EXPECT_FALSE(check([](JsonWriter& j) { j.begin_object().key("a").key("b"); }));
    EXPECT_FALSE(check([](JsonWriter& j) { j.begin_object().key("a").end_object(); }));
    EXPECT_FALSE(check([](JsonWriter& j) { j.null_value().null_value(); }));
    EXPECT_TRUE(check([](JsonWriter& j) { j.begin_object().key("a").null_value(); }));

    std::string out;
    JsonWriter open(out);
    open.begin_object();
    EXPECT_TRUE(open.ok());
    EXPECT_FALSE(open.complete());
}

TEST(JsonWriter, OutputParsesBackWithTheSameValues) {
    std::string out;
    JsonWriter json(out);
    json.begin_object()
        .key("text").string_value("line\nbreak \"quoted\" \x02")
        .key("small").double_value(1.5e-7)
        .key("big").double_value(1e300)
        .key("neg").int_value(std::numeric_limits<std::int64_t>::min())
        .end_object();
    const auto parsed = nlohmann::json::parse(out);
    EXPECT_EQ(parsed["text"], "line\nbreak \"quoted\" \x02");
    EXPECT_EQ(parsed["small"].get<double>(), 1.5e-7);
    EXPECT_EQ(parsed["big"].get<double>(), 1e300);
    EXPECT_EQ(parsed["neg"].get<std::int64_t>(), std::numeric_limits<std::int64_t>::min());
}

}  // namespace
}  // namespace mirovak
