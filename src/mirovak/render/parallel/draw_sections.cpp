/*
 * Runs the drawer once over all items unless the backend is the SVG one and at least two workers
 * would share them. In that case write_sections hands out chunks, and each is drawn into its
 * worker's own SVG backend.
 */
#include "mirovak/render/parallel/draw_sections.hpp"

#include <memory>
#include <vector>

#include "mirovak/render/svg_backend.hpp"

namespace mirovak {

void draw_sections(RenderBackend& backend, std::size_t count, const SectionDrawer& draw) {
    auto* svg = dynamic_cast<SvgBackend*>(&backend);
    const std::size_t workers = parallel_workers(count);
    if (svg == nullptr || workers < 2) {
        draw(backend, 0, count);
        return;
    }
    // A backend per worker, made on its first chunk over the worker's buffer.
    std::vector<std::unique_ptr<SvgBackend>> backends(workers);
    write_sections(svg->sink(), count, [&](TextSink& out, std::size_t worker, std::size_t first, std::size_t last) {
        std::unique_ptr<SvgBackend>& own = backends[worker];
        // Same width, height and dpr as the caller's backend, writing into the worker's buffer; it
        // is reused for the worker's later chunks.
        if (!own) own = std::make_unique<SvgBackend>(svg->width(), svg->height(), svg->dpr(), out);
        draw(*own, first, last);
    });
}

}  // namespace mirovak
