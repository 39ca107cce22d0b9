#pragma once
// Drawing of one long run of similar elements (a candle per bar, a volume bar
// per bar) on several threads, through write_sections: each worker draws its
// chunks with an SVG backend of its own.

#include <cstddef>
#include <functional>

#include "mirovak/render/backend.hpp"
#include "mirovak/render/parallel/text_sections.hpp"

namespace mirovak {

// Draws items [first, last) into `backend`.
using SectionDrawer = std::function<void(RenderBackend& backend, std::size_t first, std::size_t last)>;

// Draws items [0, count) into `backend`: in one pass for a backend other than
// the SVG one or where write_sections would use one worker, otherwise in
// chunks on several threads. `draw` must write the same text for a range
// whether or not it is drawn on its own.
void draw_sections(RenderBackend& backend, std::size_t count, const SectionDrawer& draw);

}  // namespace mirovak
