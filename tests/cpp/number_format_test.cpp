#include "mirovak/render/number_format.hpp"

#include <gtest/gtest.h>

#include <charconv>
#include <cmath>
#include <cstring>
#include <limits>
#include <random>

namespace mirovak {
namespace {

std::string fixed(double value, int decimals) {
    char buffer[max_number_chars];
    return std::string(buffer, write_fixed(buffer, value, decimals));
}

std::string reference(double value, int decimals) {
    char buffer[max_number_chars];
    return std::string(buffer, std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed, decimals).ptr);
}

TEST(NumberFormat, FixedCases) {
    struct Case {
        double value;
        int decimals;
        const char* text;
    } cases[] = {
        {12.0, 2, "12.00"},     {3.5, 2, "3.50"},       {-0.25, 2, "-0.25"}, {0.125, 2, "0.12"},
        {0.375, 2, "0.38"},     {2.675, 2, "2.67"},     {1.005, 2, "1.00"},  {-0.001, 2, "-0.00"},
        {-0.0, 2, "-0.00"},     {0.0, 2, "0.00"},       {10.0, 1, "10.0"},   {0.25, 1, "0.2"},
        {0.35, 1, "0.3"},       {1e300, 2, nullptr},    {NAN, 2, "NaN"},     {INFINITY, 2, "inf"},
        {-INFINITY, 1, "-inf"}, {99.995, 2, "100.00"},  {0.5, 2, "0.50"},    {123456789.125, 2, "123456789.12"},
    };
    for (const Case& c : cases) {
        const std::string expected = c.text ? c.text : reference(c.value, c.decimals);
        EXPECT_EQ(fixed(c.value, c.decimals), expected) << c.value;
    }
}

// The fast path must agree with std::to_chars bit for bit, halfway cases included.
TEST(NumberFormat, FixedMatchesToCharsOnRandomValues) {
    std::mt19937_64 random(20261212);
    std::uniform_real_distribution<double> magnitude(-4.0, 14.0);
    std::uniform_int_distribution<std::int64_t> cents(-100000000000, 100000000000);
    for (int i = 0; i < 1'000'000; ++i) {
        double value;
        switch (i % 4) {
            case 0: value = std::pow(10.0, magnitude(random)) * (random() & 1 ? 1 : -1); break;
            case 1: value = (static_cast<double>(cents(random)) + 0.5) / 100.0; break;  // near ties of N2
            case 2: value = (static_cast<double>(cents(random) / 1000) + 0.5) / 10.0; break;  // ties of N1
            default: {
                std::uint64_t bits = random();
                std::memcpy(&value, &bits, sizeof value);
                if (!std::isfinite(value)) value = 0.0;
            }
        }
        ASSERT_EQ(fixed(value, 2), reference(value, 2)) << value;
        ASSERT_EQ(fixed(value, 1), reference(value, 1)) << value;
    }
}

TEST(NumberFormat, ShortestHasNoExponentAndNoTrailingZero) {
    EXPECT_EQ(format_shortest(2.0), "2");
    EXPECT_EQ(format_shortest(1.5), "1.5");
    EXPECT_EQ(format_shortest(0.1), "0.1");
    EXPECT_EQ(format_shortest(128.0 / 255.0), "0.5019607843137255");
    EXPECT_EQ(format_shortest(1e21), "1000000000000000000000");
    EXPECT_EQ(format_shortest(1e-7), "0.0000001");
    EXPECT_EQ(format_shortest(-0.0), "-0");
    EXPECT_EQ(format_shortest(NAN), "NaN");
    EXPECT_EQ(format_shortest(-INFINITY), "-inf");
}

}  // namespace
}  // namespace mirovak
