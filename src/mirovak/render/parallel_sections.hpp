#pragma once
// Drawing of one long run of similar elements (a candle per bar, a volume bar
// per bar) on several threads: the items are cut into chunks, each chunk is
// drawn into a buffer of its own, and the buffers are appended in order, so
// the text is the same as one pass would give.

#include <cstddef>
#include <functional>

#include "mirovak/render/backend.hpp"

namespace mirovak {

// Fewer items than this are drawn in one pass on the calling thread.
inline constexpr std::size_t parallel_section_threshold = 200'000;

// Draws items [first, last) into `backend`.
using SectionDrawer = std::function<void(RenderBackend& backend, std::size_t first, std::size_t last)>;

// Draws items [0, count) into `backend`: in one pass below the threshold, on
// a single hardware thread or for a backend other than the SVG one; otherwise
// in chunks on min(hardware threads, 8) threads. `draw` must write the same
// text for a range whether or not it is drawn on its own.
void draw_sections(RenderBackend& backend, std::size_t count, const SectionDrawer& draw);

}  // namespace mirovak
