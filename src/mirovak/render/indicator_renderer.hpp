#pragma once
// Drawing of indicators: volume bars, every vector style and level lines.

#include <span>
#include <vector>

#include "mirovak/model/bar.hpp"
#include "mirovak/model/indicator.hpp"
#include "mirovak/render/backend.hpp"
#include "mirovak/render/chart_layout.hpp"

namespace mirovak {

// Volume bars of a bottom-band indicator without values, in the lowest
// `band_height` pixels of the price pane: coloured by close ≥ open, scaled to
// the largest finite volume. Colours and width factor come from the first
// vector when it is a histogram.
void render_volume_bars(RenderBackend& backend, std::span<const Bar> bars, const Indicator& indicator,
                        const BarMapping& x, double price_pane_height, double band_height, double canvas_width);

// The style of a volume band's bars: its first vector's when that is a
// histogram, else the default histogram.
HistogramVectorStyle volume_bar_style(const Indicator& indicator);

// A histogram's up or down colour; the defaults (#26a69a, #ef5350) when the
// style's colour does not parse.
Color histogram_color(const HistogramVectorStyle& style, bool up);

// One vector in its style; entries that are not finite are skipped. Histogram
// bars are factor × canvas_width ÷ bar_count wide. A stepped line is one flat
// segment per run of equal values, half a bar beyond its first and last bar;
// a line split by another of `siblings` (the indicator's vectors) is one
// polyline per run of equal values of that vector; a cloud that fills against another vector is drawn as its edge line (the
// fill itself is render_cloud_fills'). `points` is scratch space reused
// between calls.
void render_indicator_vector(RenderBackend& backend, const IndicatorVector& vector,
                             std::span<const IndicatorVector> siblings, const BarMapping& x,
                             const ValueMapping& y, double canvas_width, std::size_t bar_count,
                             std::vector<Point>& points);

// A horizontal line per level across the plot, in the level's colour, width and dash.
void render_level_lines(RenderBackend& backend, std::span<const IndicatorLevel> levels, const ValueMapping& y,
                        double integer_plot_width);

}  // namespace mirovak
