/*
 * Draws indicator output onto the backend: volume bars in the bottom band, each vector in the form
 * its style variant picks, and horizontal level lines. Every drawer maps bar indices through
 * BarMapping and values through ValueMapping, and skips non-finite values. render_indicator_vector
 * picks the drawer with std::visit. A line style may look up a sibling vector by name and use it
 * to break the line. The caller's points buffer is cleared and reused for each vector rather than
 * allocated each time.
 */
#include "mirovak/render/indicator_renderer.hpp"

#include <algorithm>
#include <cmath>
#include <limits>
#include <string_view>
#include <type_traits>

#include "mirovak/render/cloud_fill.hpp"
#include "mirovak/render/parallel/draw_sections.hpp"
#include "mirovak/render/style.hpp"
#include "mirovak/render/value_range.hpp"

namespace mirovak {
namespace {

constexpr Color default_up = Color::rgb(0x26, 0xa6, 0x9a);
constexpr Color default_down = Color::rgb(0xef, 0x53, 0x50);

// Non-finite values are dropped rather than ending the line, so a polyline through these points
// joins across missing bars.
void collect_points(std::vector<Point>& points, const IndicatorVector& vector, const BarMapping& x,
                    const ValueMapping& y) {
    points.clear();
    points.reserve(vector.values.size());
    for (std::size_t k = 0; k < vector.values.size(); ++k) {
        const double value = vector.values[k];
        if (std::isfinite(value)) points.emplace_back(x.x(static_cast<double>(k)), y.y(value));
    }
}

void draw_polyline(RenderBackend& backend, const IndicatorVector& vector, const BarMapping& x, const ValueMapping& y,
                   const LineStyle& line, std::vector<Point>& points) {
    collect_points(points, vector, x, y);
    // Fewer than two finite points draw nothing.
    if (points.size() >= 2) backend.polyline(points, line);
}

// The line broken wherever `split`'s value changes: one polyline per run of
// bars whose split value stays the same (a missing split value ends a run).
void draw_split_polyline(RenderBackend& backend, const IndicatorVector& vector, std::span<const double> split,
                         const BarMapping& x, const ValueMapping& y, const LineStyle& line,
                         std::vector<Point>& points) {
    const std::span<const double> values = vector.values;
    // Past the end of `split` the value reads as NaN, and NaN equals nothing, so a bar with a
    // missing split value is a run of its own and draws nothing; split 1, 1, 2, 2, NaN gives runs
    // {0, 1}, {2, 3} and {4}, and nothing joins bar 1 to bar 2.
    const auto split_at = [split](std::size_t k) {
        return k < split.size() ? split[k] : std::numeric_limits<double>::quiet_NaN();
    };
    for (std::size_t first = 0; first < values.size();) {
        std::size_t last = first + 1;
        while (last < values.size() && split_at(last) == split_at(first)) ++last;
        points.clear();
        for (std::size_t k = first; k < last; ++k) {
            if (std::isfinite(values[k])) points.emplace_back(x.x(static_cast<double>(k)), y.y(values[k]));
        }
        if (points.size() >= 2) backend.polyline(points, line);
        first = last;
    }
}

// First match by name; null makes the caller draw the line unsplit.
const IndicatorVector* find_vector(std::span<const IndicatorVector> vectors, std::string_view name) {
    for (const IndicatorVector& vector : vectors) {
        if (vector.name == name) return &vector;
    }
    return nullptr;
}

// One flat segment per run of equal finite values, spanning its bars' whole
// width; a change of value or a gap ends the run without a join.
void draw_steps(RenderBackend& backend, const IndicatorVector& vector, const BarMapping& x, const ValueMapping& y,
                const LineStyle& line) {
    std::vector<PathCommand> commands;
    const std::span<const double> values = vector.values;
    // Values 5, 5, NaN, 7 at bars 0 to 3 give one segment from bar −0.5 to 1.5 at 5 and one from
    // 2.5 to 3.5 at 7, all stroked as one path.
    for (std::size_t first = 0; first < values.size();) {
        if (!std::isfinite(values[first])) {
            ++first;
            continue;
        }
        std::size_t last = first;
        while (last + 1 < values.size() && values[last + 1] == values[first]) ++last;
        const double level = y.y(values[first]);
        commands.push_back(PathCommand::move_to(x.x(static_cast<double>(first) - 0.5), level));
        commands.push_back(PathCommand::line_to(x.x(static_cast<double>(last) + 0.5), level));
        first = last + 1;
    }
    if (!commands.empty()) backend.stroke_path(commands, line);
}

void draw_histogram(RenderBackend& backend, const IndicatorVector& vector, const HistogramVectorStyle& style,
                    const BarMapping& x, const ValueMapping& y, double bar_width) {
    const Color up = histogram_color(style, true);
    const Color down = histogram_color(style, false);
    const double zero = y.y(0.0);
    // The rect's top is the value's y for non-negative values and the zero line's y for negative
    // ones; its height is the distance between them, at least 1 pixel, so a zero value still
    // shows.
    for (std::size_t k = 0; k < vector.values.size(); ++k) {
        const double value = vector.values[k];
        if (!std::isfinite(value)) continue;
        // The colour comes from vector.colors where that list has an entry for the bar, otherwise
        // from the sign, with zero counted as rising.
        const bool rising = k < vector.colors.size() ? vector.colors[k] : value >= 0;
        const double value_y = y.y(value);
        backend.fill_rect(x.x(static_cast<double>(k)) - bar_width / 2, value >= 0 ? value_y : zero, bar_width,
                          std::max(std::fabs(zero - value_y), 1.0), rising ? up : down);
    }
}

}  // namespace

// Only a histogram style on the first vector supplies the volume colours and width; any other
// style, or no vectors at all, gives the default-constructed style.
HistogramVectorStyle volume_bar_style(const Indicator& indicator) {
    if (!indicator.vectors.empty()) {
        if (const auto* histogram = std::get_if<HistogramVectorStyle>(&indicator.vectors.front().style.value)) {
            return *histogram;
        }
    }
    return {};
}

// An unparseable colour falls back to the built-in up or down colour.
Color histogram_color(const HistogramVectorStyle& style, bool up) {
    return up ? Color::from_css_or(style.up_color, default_up) : Color::from_css_or(style.down_color, default_down);
}

void render_volume_bars(RenderBackend& backend, std::span<const Bar> bars, const Indicator& indicator,
                        const BarMapping& x, double price_pane_height, double band_height, double canvas_width) {
    // Heights scale to the largest volume, and a non-positive largest volume draws nothing and
    // never reaches the division below.
    const double largest = largest_volume(bars);
    if (largest <= 0.0) return;

    const HistogramVectorStyle style = volume_bar_style(indicator);
    const Color up = histogram_color(style, true);
    const Color down = histogram_color(style, false);
    // A fraction of the canvas width per bar: factor 0.8, width 1000 and 200 bars give 4 pixels.
    const double bar_width = style.bar_width_factor * canvas_width / static_cast<double>(bars.size());
    const double half = bar_width / 2;
    // The lambda draws the bars of one range [first, last) into the backend it is handed and reads
    // only captured data.
    draw_sections(backend, bars.size(), [&](RenderBackend& out, std::size_t first, std::size_t last) {
        for (std::size_t i = first; i < last; ++i) {
            const Bar& bar = bars[i];
            // The negated comparison also rejects NaN, so zero, negative, NaN and infinite volumes
            // are all skipped.
            if (!(bar.volume > 0.0) || !std::isfinite(bar.volume)) continue;
            // Bars rise from the pane's bottom edge: half the largest volume with band_height 80
            // gives top = price_pane_height − 40, and the colour treats an unchanged close as up.
            const double top = price_pane_height - bar.volume / largest * band_height;
            out.fill_rect(x.x(static_cast<double>(i)) - half, top, bar_width, std::max(price_pane_height - top, 1.0),
                          bar.close >= bar.open ? up : down);
        }
    });
}

// `points` is scratch space that each drawer clears before use, so its contents on return are not
// meaningful.
void render_indicator_vector(RenderBackend& backend, const IndicatorVector& vector,
                             std::span<const IndicatorVector> siblings, const BarMapping& x, const ValueMapping& y,
                             double canvas_width, std::size_t bar_count, std::vector<Point>& points) {
    std::visit(
        [&](const auto& style) {
            using Style = std::decay_t<decltype(style)>;
            if constexpr (std::is_same_v<Style, LineVectorStyle>) {
                const Color color = Color::from_css_or(style.color, Color::white());
                const LineStyle line = style.dashed ? LineStyle::dashed(color, style.width, vector_dash_pattern())
                                                    : LineStyle::solid(color, style.width);
                // A stepped line never uses split_by, since the stepped branch is checked first.
                const IndicatorVector* split = style.split_by.empty() ? nullptr : find_vector(siblings, style.split_by);
                if (style.stepped) {
                    draw_steps(backend, vector, x, y, line);
                } else if (split != nullptr) {
                    draw_split_polyline(backend, vector, split->values, x, y, line, points);
                } else {
                    draw_polyline(backend, vector, x, y, line, points);
                }
            } else if constexpr (std::is_same_v<Style, SolidLineVectorStyle>) {
                draw_polyline(backend, vector, x, y,
                              LineStyle::solid(Color::from_css_or(style.color, Color::white()), style.width), points);
            } else if constexpr (std::is_same_v<Style, HistogramVectorStyle>) {
                // The same width rule as volume bars, with bar_count from the caller.
                draw_histogram(backend, vector, style, x, y,
                               style.bar_width_factor * canvas_width / static_cast<double>(bar_count));
            } else if constexpr (std::is_same_v<Style, DotsVectorStyle>) {
                // Each finite value gets one circle, filled in the colour or outlined at width 1.
                collect_points(points, vector, x, y);
                const Color color = Color::from_css_or(style.color, Color::white());
                const LineStyle outline = LineStyle::solid(color, 1.0);
                for (const Point& point : points) {
                    if (style.filled) {
                        backend.fill_circle(color, point.first, point.second, style.radius);
                    } else {
                        backend.stroke_circle(outline, point.first, point.second, style.radius);
                    }
                }
            } else if constexpr (std::is_same_v<Style, StepLineVectorStyle>) {
                collect_points(points, vector, x, y);
                const LineStyle line = LineStyle::solid(Color::from_css_or(style.color, Color::white()), style.width);
                // Consecutive finite points are joined by a horizontal run at the earlier value
                // and then a vertical run at the later bar, so each value holds until the next
                // finite bar.
                for (std::size_t i = 1; i < points.size(); ++i) {
                    const Point& from = points[i - 1];
                    const Point& to = points[i];
                    backend.line(from.first, from.second, to.first, from.second, line);
                    backend.line(to.first, from.second, to.first, to.second, line);
                }
            } else if constexpr (std::is_same_v<Style, CloudVectorStyle>) {
                // Only clouds that name a partner draw their edge line; the area itself is drawn
                // by render_cloud_fills.
                if (!style.fill_to.empty()) draw_polyline(backend, vector, x, y, cloud_edge_style(style), points);
            }
            // Hidden vectors, and clouds that fill against nothing, draw nothing.
        },
        vector.style.value);
}

// Each level spans the integer plot width at its value's y, with butt caps and miter joins; an
// unparseable colour falls back to a fixed colour.
void render_level_lines(RenderBackend& backend, std::span<const IndicatorLevel> levels, const ValueMapping& y,
                        double integer_plot_width) {
    for (const IndicatorLevel& level : levels) {
        const double level_y = y.y(level.value);
        const LineStyle style{level_dash_pattern(level.style), level.width,
                              Color::from_css_or(level.color, Color::rgb(0x78, 0x7b, 0x86)), LineCap::Butt,
                              LineJoin::Miter};
        backend.line(0.0, level_y, integer_plot_width, level_y, style);
    }
}

}  // namespace mirovak
