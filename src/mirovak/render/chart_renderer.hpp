#pragma once
// Turns a chart into one complete SVG document.

#include <string>

#include "mirovak/model/chart.hpp"
#include "mirovak/render/text_sink.hpp"

namespace mirovak {

class ChartRenderer {
public:
    // Draws, in order: canvas background, grid, price series, overlays, bottom
    // bands, the price pane's tools, signal markers, the price pane's scale,
    // each separate pane (background, separator, levels, vectors, tools,
    // scale), and the time scale; then wraps them in the document frame. A
    // chart without bars gives the fixed "No data" document. Reads the chart
    // only; the same chart always gives the same text.
    static std::string render_svg(const Chart& chart);
    // The same document appended to `out`.
    static void render_svg(const Chart& chart, TextSink& out);
    // A size to reserve for the document (an estimate, possibly too large or too small).
    static std::size_t expected_size(const Chart& chart);
};

}  // namespace mirovak
