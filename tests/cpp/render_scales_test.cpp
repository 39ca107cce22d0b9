/*
 * Checks the code that draws a chart's axes and grid. nice_number and format_price choose and
 * print price steps. render_price_scale and render_time_scale write labelled scales into an
 * SvgBackend. civil_date, time_label_kind and write_time_label turn Unix seconds into calendar
 * labels, and render_grid draws the grid lines. Most tests compare exact SVG text or the list of
 * label strings, so number formatting and the colours from a default ThemeConfig are part of what
 * is checked.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "mirovak/render/grid.hpp"
#include "mirovak/render/price_scale.hpp"
#include "mirovak/render/svg_backend.hpp"
#include "mirovak/render/time_scale.hpp"

namespace mirovak {
namespace {

constexpr double nan = std::numeric_limits<double>::quiet_NaN();
// Theme colours from a default config; the hex values in the expected SVG text come from here.
const ThemeColors colors = ThemeColors::resolve(ThemeConfig{});

// The contents of the document's text elements, in order.
std::vector<std::string> labels(const std::string& content) {
    std::vector<std::string> out;
    for (std::size_t at = content.find("<text"); at != std::string::npos; at = content.find("<text", at + 1)) {
        const std::size_t open = content.find('>', at) + 1;
        out.push_back(content.substr(open, content.find("</text>", open) - open));
    }
    return out;
}

std::size_t count(const std::string& content, const std::string& what) {
    std::size_t n = 0;
    // Searching again from one past each hit also counts overlapping matches.
    for (std::size_t at = content.find(what); at != std::string::npos; at = content.find(what, at + 1)) ++n;
    return n;
}

TEST(RenderScales, NiceNumber) {
    const struct {
        double x, step;
    } cases[] = {{2.2, 2}, {3, 5}, {5.5, 5}, {0.7, 1}, {45, 50}, {6.578947368421052, 10},
                 {0, 1}, {-4, 1},  {1, 1},   {100, 100}, {0.00012, 0.0001}, {1.1e300, 1e300}};
    // Non-positive inputs give 1. Every other case comes out as 1, 2 or 5 times a power of ten,
    // e.g. 45 → 50 and 0.00012 → 0.0001.
    for (const auto& c : cases) EXPECT_DOUBLE_EQ(nice_number(c.x), c.step) << c.x;
}

TEST(RenderScales, FormatPrice) {
    const struct {
        double value, step;
        const char* text;
    } cases[] = {
        {1234.56, 10, "1235"},          {1.5, 0.5, "1.5"},         {0.123456, 0.00001, "0.12346"},
        {1.23456, 0.05, "1.23"},        {1.23456, 0.0002, "1.2346"}, {1.23456, 0.00005, "1.23456"},
        // Micro steps keep their digits, up to 12.
        {0.00000123, 0.0000002, "0.0000012"}, {0.00000125, 0.0000001, "0.0000013"},
        {1e-13, 1e-15, "0.000000000000"},
        // Zero labels carry no minus sign.
        {-0.0001, 1, "0"},              {-0.4, 1, "0"},            {-0.0, 0.1, "0.0"},
        {-0.00001, 0.001, "0.000"},     {-1.5, 1, "-2"},           {-0.6, 1, "-1"},
        {2.5, 0, "2.50000"},            {2.5, nan, "2.50000"},     {nan, 1, "NaN"},
    };
    // Decimals follow the step: 10 prints none, 0.05 two and 0.0002 four. A step of 0 or NaN falls
    // back to five decimals, and a NaN value prints NaN.
    for (const auto& c : cases) EXPECT_EQ(format_price(c.value, c.step), c.text) << c.value << " " << c.step;
}

TEST(RenderScales, PriceScaleOverHundredToTwoHundred) {
    SvgBackend backend(800, 600, 1);
    // The scale sits at x 730, is 70 wide and spans y 0 to 456 for prices 100 to 200. So 110 lands
    // at 456 − 10 / 100 × 456 = 410.4. Everything before that tick is the background, the border,
    // and the tick and label for 100 at the bottom edge.
    render_price_scale(colors, backend, 730, 0, 456, 100, 200);
    const std::string& content = backend.content();
    EXPECT_EQ(content.substr(0, content.find("<line x1=\"730.00\" y1=\"410.40\"")),
              "<rect x=\"730.00\" y=\"0.00\" width=\"70.00\" height=\"456.00\" fill=\"#131722\"/>\n"
              "<line x1=\"730.00\" y1=\"0.00\" x2=\"730.00\" y2=\"456.00\" stroke=\"#1e222d\" stroke-width=\"1.00\"/>\n"
              "<line x1=\"730.00\" y1=\"456.00\" x2=\"734.00\" y2=\"456.00\" stroke=\"#1e222d\" stroke-width=\"1.00\"/>\n"
              "<text x=\"736.00\" y=\"456.00\" fill=\"#b2b5be\" font-family=\"sans-serif\" font-size=\"11.0\" "
              "text-anchor=\"start\" dominant-baseline=\"central\">100</text>\n");
    // Labels step by 10, and 200 on the top edge is not among them.
    EXPECT_EQ(labels(content),
              (std::vector<std::string>{"100", "110", "120", "130", "140", "150", "160", "170", "180", "190"}));
}

TEST(RenderScales, PriceScaleFontShrinksForLongLabels) {
    SvgBackend backend(800, 600, 1);
    // Labels such as 100000.00001 need 13 characters, so the font drops from 11.0 to 9.0 and
    // neighbouring ticks still print different digits.
    render_price_scale(colors, backend, 0, 0, 300, 100000.00001, 100000.00002);
    EXPECT_NE(backend.content().find("font-size=\"9.0\""), std::string::npos);
    const std::vector<std::string> texts = labels(backend.content());
    ASSERT_GE(texts.size(), 2u);
    EXPECT_EQ(texts[0].size(), 13u);
    EXPECT_NE(texts[0], texts[1]);
}

TEST(RenderScales, DegeneratePriceScalesStop) {
    // A flat range draws only background and border.
    SvgBackend flat(800, 600, 1);
    render_price_scale(colors, flat, 0, 0, 300, 50, 50);
    // Two newline-ended elements: the background rectangle and the border line.
    EXPECT_EQ(count(flat.content(), "\n"), 2u);
    // Where the step is below the values' resolution the ticks stop advancing.
    SvgBackend coarse(800, 600, 1);
    // Near 1e17 adjacent doubles are 16 apart, so this 64-wide range over 30000 pixels ends with a
    // single label.
    render_price_scale(colors, coarse, 0, 0, 30000, 1e17, 1e17 + 64);
    EXPECT_EQ(labels(coarse.content()).size(), 1u);
    SvgBackend broken(800, 600, 1);
    // A NaN bound also stops after the background and border.
    render_price_scale(colors, broken, 0, 0, 300, nan, 5);
    EXPECT_EQ(count(broken.content(), "\n"), 2u);
}

TEST(RenderScales, CivilCalendar) {
    // civil_date takes Unix seconds, and negative values count back from 1970, so −1 is the last
    // second of 1969.
    EXPECT_EQ(civil_date(0), (CivilDate{1970, 1, 1}));
    EXPECT_EQ(civil_date(-1), (CivilDate{1969, 12, 31}));
    // 951782400 lands on the leap day of 2000.
    EXPECT_EQ(civil_date(951782400), (CivilDate{2000, 2, 29}));
    EXPECT_EQ(civil_date(1703894400), (CivilDate{2023, 12, 30}));
    EXPECT_EQ(civil_date(-62135596800), (CivilDate{1, 1, 1}));
    EXPECT_EQ(civil_date(std::numeric_limits<std::int64_t>::min()).month, 1);  // defined, no overflow
}

TEST(RenderScales, TimeLabels) {
    const struct {
        std::int64_t t, p;
        bool every_third;
        TimeLabelKind kind;
        const char* text;
    } cases[] = {
        {1703894400, 0, false, TimeLabelKind::Year, "2023"},
        {-86400, 0, false, TimeLabelKind::Year, "1969"},
        {1704067200 + 86400 * 40, 1704067200, false, TimeLabelKind::Month, "Feb"},
        {-86400 * 30, -86400 * 31, false, TimeLabelKind::Day, "2 Dec"},
        {-60, -3600 - 60, false, TimeLabelKind::Time, "23:59"},
        {1709546280 + 60, 1709546280, true, TimeLabelKind::Time, "09:59"},
        {1709546280 + 60, 1709546280, false, TimeLabelKind::None, ""},
        // The ends of the timestamp range: the time of day without overflow.
        {std::numeric_limits<std::int64_t>::min(), std::numeric_limits<std::int64_t>::min(), true,
         TimeLabelKind::Time, "08:29"},
        {std::numeric_limits<std::int64_t>::max(), std::numeric_limits<std::int64_t>::max(), true,
         TimeLabelKind::Time, "15:30"},
    };
    for (const auto& c : cases) {
        // time_label_kind compares t with the previous bar's time p. In these cases a new year
        // gives Year, a new month Month and a new day Day. 22:59 to 23:59 within one day gives
        // Time. One more minute within the same hour gives Time only when every_third is set, and
        // None otherwise.
        EXPECT_EQ(time_label_kind(c.t, c.p, c.every_third), c.kind) << c.t;
        char buffer[24];
        // The returned count sets the string's length, so the buffer needs no terminator for the
        // comparison.
        EXPECT_EQ(std::string(buffer, write_time_label(buffer, c.kind, c.t)), c.text);
    }
}

// n bars spaced step seconds apart from start, with every price and the volume at 1.
std::vector<Bar> bars_from(std::int64_t start, std::int64_t step, int n) {
    std::vector<Bar> bars;
    for (int i = 0; i < n; ++i) bars.push_back(Bar{start + step * i, 1, 1, 1, 1, 1});
    return bars;
}

TEST(RenderScales, TimeScaleAcrossNewYear) {
    SvgBackend backend(670, 130, 1);
    // Spacing 60 puts bar 0's tick at x 30. The 30-pixel band from y 100 to 130 spans the whole
    // 670-wide canvas, while the border stops at the plot width 600.
    render_time_scale(colors, backend, bars_from(1703894400, 86400, 5), 600, 100, 60);
    EXPECT_EQ(backend.content().substr(0, backend.content().find("<text")),
              "<rect x=\"0.00\" y=\"100.00\" width=\"670.00\" height=\"30.00\" fill=\"#131722\"/>\n"
              "<line x1=\"0.00\" y1=\"100.00\" x2=\"600.00\" y2=\"100.00\" stroke=\"#1e222d\" stroke-width=\"1.00\"/>\n"
              "<line x1=\"30.00\" y1=\"100.00\" x2=\"30.00\" y2=\"104.00\" stroke=\"#1e222d\" stroke-width=\"1.00\"/>\n");
    EXPECT_NE(backend.content().find("<text x=\"30.00\" y=\"106.00\" fill=\"#b2b5be\" font-family=\"sans-serif\" "
                                     "font-size=\"10.0\" text-anchor=\"middle\" dominant-baseline=\"hanging\">2023</text>"),
              std::string::npos);
    // Bar 0 shows its year, 1 Jan shows 2024 instead of a day, and the remaining days print as day
    // and month.
    EXPECT_EQ(labels(backend.content()), (std::vector<std::string>{"2023", "31 Dec", "2024", "2 Jan", "3 Jan"}));
}

TEST(RenderScales, TimeScaleMinuteBarsLabelEveryThirdCandidate) {
    SvgBackend backend(800, 600, 1);
    render_time_scale(colors, backend, bars_from(1709546280, 60, 10), 800, 100, 60);
    // Bars run from 09:58. The first shows the year, 10:00 starts a new hour, and later minutes
    // are labelled three bars apart.
    EXPECT_EQ(labels(backend.content()), (std::vector<std::string>{"2024", "10:00", "10:01", "10:04", "10:07"}));
}

TEST(RenderScales, TimeScaleSkipsCandidatesNearTheEdges) {
    // Spacing 7.3 gives a label step of 9 bars; bar 0 at x = 3.65 is not labelled,
    // but the next candidate is compared with it.
    SvgBackend backend(800, 600, 1);
    render_time_scale(colors, backend, bars_from(1703894400, 86400, 100), 730, 570, 7.3);
    const std::vector<std::string> texts = labels(backend.content());
    ASSERT_GE(texts.size(), 4u);
    // 1 Jan is bar 2 and shows 2024. 17 Jan and 26 Jan are bars 18 and 27, nine apart, and 1 Feb
    // at bar 33 prints its month.
    EXPECT_EQ(std::vector<std::string>(texts.begin(), texts.begin() + 4),
              (std::vector<std::string>{"2024", "17 Jan", "26 Jan", "Feb"}));
    // A spacing of 0 (a canvas without plot width) labels at most bar 0.
    SvgBackend empty(50, 600, 1);
    render_time_scale(colors, empty, bars_from(0, 60, 5), 0, 570, 0);
    EXPECT_TRUE(labels(empty.content()).empty());
}

TEST(RenderScales, Grid) {
    SvgBackend backend(800, 600, 1);
    // The area is 30 wide and 80 high with 10-pixel bar spacing. The first line is horizontal at y
    // 10, and bar 2's vertical line runs through its centre at x 25.
    render_grid(backend, colors.grid, 80, BarMapping{10}, 3, 30);
    const std::string& content = backend.content();
    EXPECT_EQ(count(content, "<line"), 10u);
    EXPECT_EQ(content.substr(0, content.find('\n')),
              "<line x1=\"0.00\" y1=\"10.00\" x2=\"30.00\" y2=\"10.00\" stroke=\"#1e222d\" stroke-width=\"1.00\"/>");
    EXPECT_NE(content.find("<line x1=\"25.00\" y1=\"0.00\" x2=\"25.00\" y2=\"80.00\""), std::string::npos);
}

}  // namespace
}  // namespace mirovak
