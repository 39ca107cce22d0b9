#include "mirovak/render/number_format.hpp"

#include <gtest/gtest.h>

#include <charconv>
#include <cmath>
#include <cstring>
#include <limits>

#include "support/number_cases.hpp"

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
        {-9.96, 1, "-10.0"},    {1e10, 2, "10000000000.00"}, {-NAN, 1, "NaN"}, {5e-324, 1, "0.0"},
    };
    for (const Case& c : cases) {
        const std::string expected = c.text ? c.text : reference(c.value, c.decimals);
        EXPECT_EQ(fixed(c.value, c.decimals), expected) << c.value;
    }
}

// The bounded form of the benchmark's exactness run: every writer agrees with
// std::to_chars on coordinates, ties and their neighbours, the fast path's
// edges, zeros, subnormals and random bits.
TEST(NumberFormat, WritersMatchToCharsOnProbingValues) {
    number_cases::Random random(20261212);
    char ours[max_number_chars];
    char theirs[max_number_chars];
    const auto expect_same = [&](double value, int decimals, char* end) {
        char* expected = number_cases::reference(theirs, theirs + sizeof theirs, value, decimals);
        ASSERT_EQ(std::string(ours, end), std::string(theirs, expected)) << value << " with " << decimals;
    };
    for (int i = 0; i < 900'000; ++i) {
        const double value = number_cases::make_case(i % number_cases::category_count, random);
        expect_same(value, 2, write_fixed2(ours, value));
        expect_same(value, 1, write_fixed1(ours, value));
        expect_same(value, 2, write_fixed(ours, value, 2));
        if (i % 8 == 0) expect_same(value, -1, write_shortest(ours, value));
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
    EXPECT_EQ(format_shortest(-7.0), "-7");
    EXPECT_EQ(format_shortest(123456789.0), "123456789");
    EXPECT_EQ(format_shortest(9007199254740993.0), "9007199254740992");
    EXPECT_EQ(format_shortest(NAN), "NaN");
    EXPECT_EQ(format_shortest(-INFINITY), "-inf");
}

}  // namespace
}  // namespace mirovak
