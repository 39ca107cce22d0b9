#include "mirovak/render/parallel_sections.hpp"

#include <gtest/gtest.h>

#include <stdexcept>

#include "mirovak/render/svg_backend.hpp"

namespace mirovak {
namespace {

// One rectangle per item, its numbers taken from the item's index.
void draw_items(RenderBackend& backend, std::size_t first, std::size_t last) {
    for (std::size_t i = first; i < last; ++i) {
        const double x = static_cast<double>(i) * 0.37;
        backend.fill_rect(x, x / 3, 1.5, static_cast<double>(i % 97), Color{static_cast<std::uint8_t>(i), 2, 3, 255});
    }
}

TEST(ParallelSections, ChunksJoinToTheTextOfOnePass) {
    for (std::size_t count : {std::size_t{10}, parallel_section_threshold + 12'345}) {
        SvgBackend one_pass(1, 1, 1);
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
        if (last > parallel_section_threshold) throw std::runtime_error("chunk failed");
        draw_items(out, first, last);
    };
    EXPECT_THROW(draw_sections(backend, parallel_section_threshold + 1, failing), std::runtime_error);
}

}  // namespace
}  // namespace mirovak
