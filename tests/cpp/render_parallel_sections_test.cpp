/*
 * Checks that draw_sections and write_sections, which split a run of items into parts handled
 * separately, give exactly the output of one sequential pass. Counts on both sides of
 * parallel_section_threshold are compared as SvgBackend text. A part that throws must fail the
 * whole call, and non-ASCII text from any part must mark the joined sink. part_of must cover every
 * index exactly once, even at SIZE_MAX.
 */
#include "mirovak/render/parallel/draw_sections.hpp"

#include <gtest/gtest.h>

#include <cstdint>
#include <stdexcept>
#include <string>
#include <vector>

#include "mirovak/render/number_format.hpp"
#include "mirovak/render/svg_backend.hpp"

namespace mirovak {
namespace {

// One rectangle per item, its numbers taken from the item's index.
void draw_items(RenderBackend& backend, std::size_t first, std::size_t last) {
    for (std::size_t i = first; i < last; ++i) {
        // Fractional coordinates and per-item colours make any reordered, lost or repeated item
        // show up as a text difference.
        const double x = static_cast<double>(i) * 0.37;
        backend.fill_rect(x, x / 3, 1.5, static_cast<double>(i % 97), Color{static_cast<std::uint8_t>(i), 2, 3, 255});
    }
}

TEST(ParallelSections, ChunksJoinToTheTextOfOnePass) {
    // 10 stays below the threshold and threshold + 12'345 goes above it; both must match the
    // single pass.
    for (std::size_t count : {std::size_t{10}, parallel_section_threshold + 12'345}) {
        SvgBackend one_pass(1, 1, 1);
        // Text already held by the backend must stay in front of the joined parts.
        one_pass.append_raw("<head>\n");
        draw_items(one_pass, 0, count);
        SvgBackend sections(1, 1, 1);
        sections.append_raw("<head>\n");
        draw_sections(sections, count, draw_items);
        EXPECT_EQ(sections.content(), one_pass.content()) << count;
    }
}

TEST(ParallelSections, AFailingChunkFailsTheDrawing) {
    SvgBackend backend(1, 1, 1);
    const auto failing = [](RenderBackend& out, std::size_t first, std::size_t last) {
        // Only a part reaching past the threshold throws, so the other parts succeed, yet
        // draw_sections must still rethrow.
        if (last > parallel_section_threshold) throw std::runtime_error("chunk failed");
        draw_items(out, first, last);
    };
    EXPECT_THROW(draw_sections(backend, parallel_section_threshold + 1, failing), std::runtime_error);
}

TEST(ParallelSections, LongPolylineKeepsItsPointsInOrder) {
    std::vector<Point> points;
    std::string expected = "<polyline points=\"";
    // Points are formatted with append_fixed2 and joined by single spaces, the form expected
    // inside the points attribute.
    for (std::size_t i = 0; i < parallel_section_threshold + 777; ++i) {
        points.emplace_back(static_cast<double>(i) * 0.013, 300.0 - static_cast<double>(i % 1013) * 0.29);
        if (i > 0) expected += ' ';
        append_fixed2(expected, points.back().first);
        expected += ',';
        append_fixed2(expected, points.back().second);
    }
    const LineStyle style = LineStyle::solid(Color{1, 2, 3, 255}, 1.5);
    SvgBackend two_points(1, 1, 1);
    two_points.polyline(std::span<const Point>(points).first(2), style);
    const std::string& small = two_points.content();
    // The style tail comes from a two-point polyline. Searching past `points=` plus 8 skips the
    // opening quote, so the substring starts at the closing quote and carries the stroke
    // attributes.
    expected += small.substr(small.find('"', small.find("points=") + 8));

    SvgBackend backend(1, 1, 1);
    backend.polyline(points, style);
    EXPECT_EQ(backend.content(), expected);
}

TEST(ParallelSections, TextFromEveryWorkerIsNotedWhenNotAscii) {
    StringSink out;
    write_sections(out, parallel_section_threshold, [](TextSink& sink, std::size_t, std::size_t first, std::size_t last) {
        // Item 150'000 writes the two-byte UTF-8 é, so the joined size is the count plus one and
        // the sink must report non-ASCII.
        for (std::size_t i = first; i < last; ++i) sink.append(i == 150'000 ? "\xc3\xa9" : "e");
    });
    EXPECT_EQ(out.size(), parallel_section_threshold + 1);
    EXPECT_FALSE(out.ascii());
}

TEST(ParallelSections, PartsCoverEveryItemOnceWithoutOverflow) {
    for (std::size_t count : {std::size_t{0}, std::size_t{1}, std::size_t{7}, std::size_t{300'001}, SIZE_MAX}) {
        for (std::size_t parts = 1; parts <= 8; ++parts) {
            std::size_t next = 0;
            for (std::size_t part = 0; part < parts; ++part) {
                const PartRange range = part_of(count, part, parts);
                EXPECT_EQ(range.first, next) << count << " " << parts;
                // With unsigned subtraction this holds only when a part has count / parts items,
                // or one more when there is a remainder; a shorter part would wrap to a huge
                // value.
                EXPECT_LE(range.last - range.first - count / parts, std::size_t{count % parts != 0});
                next = range.last;
            }
            EXPECT_EQ(next, count);
        }
    }
}

}  // namespace
}  // namespace mirovak
