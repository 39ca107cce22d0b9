/*
 * Turns bars into drawing calls for the price series. Style options are built from the chart's
 * theme and series settings. each_candle picks a pixel-snapping function for the device pixel
 * ratio, and each_candle_snapped works out the wick, body and border of each finite bar and hands
 * them to three callbacks. render_candlesticks records those callbacks into a batch.
 * render_price_series sends them straight to the backend through draw_sections, possibly in chunks
 * on several threads. render_line builds one path for the line and area kinds, which is replayed
 * from a batch.
 */
#include "mirovak/render/series_renderer.hpp"

#include <algorithm>
#include <cmath>
#include <vector>

#include "mirovak/render/parallel/draw_sections.hpp"
#include "mirovak/render/style.hpp"

namespace mirovak {
namespace {

// A bar with any non-finite price is skipped whole by candle drawing.
bool all_finite(const Bar& bar) {
    return std::isfinite(bar.open) && std::isfinite(bar.high) && std::isfinite(bar.low) && std::isfinite(bar.close);
}

// Points of the curved line type: ten samples of the Catmull-Rom spline per
// pair of neighbours, then the last point.
std::vector<Point> curved_points(std::span<const Point> points) {
    std::vector<Point> out;
    // With fewer than three points, the points are copied unchanged and no spline is sampled.
    if (points.size() < 3) {
        out.assign(points.begin(), points.end());
        return out;
    }
    // Each of the n − 1 segments gives ten samples (t = 0, 0.1 … 0.9), plus the final point; four
    // points give 31.
    out.reserve((points.size() - 1) * 10 + 1);
    for (std::size_t i = 0; i + 1 < points.size(); ++i) {
        // At the ends the missing neighbour is replaced by the end point itself: the first segment
        // uses p1 as p0, and the last uses p2 as p3.
        const Point p0 = points[i == 0 ? i : i - 1];
        const Point p1 = points[i];
        const Point p2 = points[i + 1];
        const Point p3 = points[i + 2 < points.size() ? i + 2 : i + 1];
        for (int k = 0; k < 10; ++k) {
            const double t = k / 10.0;
            const double t2 = t * t;
            const double t3 = t2 * t;
            const auto blend = [&](double a0, double a1, double a2, double a3) {
                // At t = 0 the blend equals a1 exactly, so each segment starts on its own input
                // point.
                return 0.5 * (2 * a1 + (a2 - a0) * t + (2 * a0 - 5 * a1 + 4 * a2 - a3) * t2 +
                              (3 * a1 - a0 - 3 * a2 + a3) * t3);
            };
            out.emplace_back(blend(p0.first, p1.first, p2.first, p3.first),
                             blend(p0.second, p1.second, p2.second, p3.second));
        }
    }
    out.push_back(points.back());
    return out;
}

}  // namespace

// For example, 0, −2, NaN and infinity all give 1.
double usable_dpr(double dpr) noexcept { return std::isfinite(dpr) && dpr > 0.0 ? dpr : 1.0; }

CandlestickStyleOptions CandlestickStyleOptions::from_chart(const Chart& chart) {
    // from_css_or gives opaque black when the theme string does not parse.
    const Color up = Color::from_css_or(chart.theme.up_color, Color::black());
    const Color down = Color::from_css_or(chart.theme.down_color, Color::black());
    CandlestickStyleOptions options;
    options.up_color = options.up_wick_color = options.up_border_color = up;
    options.down_color = options.down_wick_color = options.down_border_color = down;
    // Only the hollow candlestick kind turns borders on by default.
    options.border_visible = chart.series.kind == static_cast<std::uint8_t>(SeriesKind::HollowCandlestick);
    return options;
}

LineStyleOptions LineStyleOptions::from_chart(const Chart& chart) {
    LineStyleOptions options;
    // The series' own line colour wins over the theme's up colour.
    options.color = Color::from_css_or(chart.series.line_color ? *chart.series.line_color : chart.theme.up_color,
                                       Color::black());
    return options;
}

namespace {

template <typename Snap, typename Wick, typename Body, typename Border>
void each_candle_snapped(std::span<const Bar> bars, const CandlestickStyleOptions& options, const BarMapping& x,
                         const ValueMapping& y, double candle_width, double d, std::size_t first_index, Snap snap,
                         Wick& wick, Body& body, Border& border) {
    // pixel is one device pixel in the backend's units, and centre is half of it. At d = 2 they
    // are 0.5 and 0.25. Adding centre to snapped wick coordinates puts the one-wide line in the
    // middle of a device pixel.
    const double pixel = 1.0 / d;
    const double centre = 0.5 / d;

    // The body width is rounded to whole device pixels, with a minimum of one; the negated test
    // also replaces NaN. At d = 1, 7.3 gives 7 and 0.2 gives 0, then 1.
    double body_width = std::round(candle_width * d) / d;
    if (!(body_width >= pixel)) body_width = pixel;
    const double half = body_width / 2;

    for (std::size_t i = 0; i < bars.size(); ++i) {
        const Bar& bar = bars[i];
        if (!all_finite(bar)) continue;
        // A bar whose open equals its close counts as up.
        const bool up = bar.open <= bar.close;
        // The x position uses the global index first_index + i, so a slice drawn on its own lands
        // where a full pass would put it.
        const double bar_x = x.x(static_cast<double>(first_index + i));

        if (options.wick_visible) {
            // The wick override, when set, wins over both the up and down colours.
            const Color color = options.wick_color_override ? *options.wick_color_override
                                                            : (up ? options.up_wick_color : options.down_wick_color);
            const double wick_x = snap(bar_x) + centre;
            wick(wick_x, snap(y.y(bar.high)) + centre, wick_x, snap(y.y(bar.low)) + centre, color);
        }

        const double y_open = y.y(bar.open);
        const double y_close = y.y(bar.close);
        const double top = y_open < y_close ? y_open : y_close;
        const double bottom = y_open > y_close ? y_open : y_close;
        // A flat body (open equal to close) still gets one device pixel of height.
        const double body_height = std::max(bottom - top, pixel);
        const double left0 = bar_x - half;
        const double left = snap(left0);
        const double top_snapped = snap(top);
        // Width and height are measured between snapped edges. At d = 1 with bar_x 10.5 and body
        // 7, left is 7 and the right edge snaps to 14, giving width 7. A top of 20.4 with height
        // 5.2 snaps to 20 and 25, giving height 5.
        const double width = std::max(snap(left0 + body_width) - left, pixel);
        const double height = std::max(snap(top + body_height) - top_snapped, pixel);
        body(left, top_snapped, width, height, up ? options.up_color : options.down_color);

        // A border override draws an outline even when border_visible is false.
        std::optional<Color> outline = options.border_color_override;
        if (!outline && options.border_visible) outline = up ? options.up_border_color : options.down_border_color;
        if (outline) border(left, top_snapped, width, height, *outline);
    }
}

// The elements of each drawable candle, handed to `wick(x, top, x, bottom,
// colour)`, `body(left, top, width, height, colour)` and, when there is a
// border, `border(left, top, width, height, colour)`.
template <typename Wick, typename Body, typename Border>
void each_candle(std::span<const Bar> bars, const CandlestickStyleOptions& options, const BarMapping& x,
                 const ValueMapping& y, double candle_width, double dpr, std::size_t first_index, Wick&& wick,
                 Body&& body, Border&& border) {
    const double d = usable_dpr(dpr);
    // At ratio 1 the multiplication and the division are exact, so plain
    // floor gives the same numbers without two operations per coordinate.
    if (d == 1.0) {
        each_candle_snapped(bars, options, x, y, candle_width, d, first_index, [](double v) { return std::floor(v); },
                            wick, body, border);
    } else {
        // For example, at d = 1.5, v = 10.3 gives floor(15.45) = 15, then 15 / 1.5 = 10.
        each_candle_snapped(bars, options, x, y, candle_width, d, first_index,
                            [d](double v) { return std::floor(v * d) / d; }, wick, body, border);
    }
}

}  // namespace

void render_candlesticks(RenderBatch& batch, std::span<const Bar> bars, const CandlestickStyleOptions& options,
                         const BarMapping& x, const ValueMapping& y, double candle_width, double dpr,
                         std::size_t first_index) {
    each_candle(
        bars, options, x, y, candle_width, dpr, first_index,
        [&](double x1, double y1, double x2, double y2, Color color) {
            // Wicks and borders are both recorded as solid strokes one unit wide.
            batch.push(command::Line{x1, y1, x2, y2, LineStyle::solid(color, 1.0)});
        },
        [&](double left, double top, double width, double height, Color color) {
            batch.push(command::FillRect{left, top, width, height, color});
        },
        [&](double left, double top, double width, double height, Color color) {
            batch.push(command::StrokeRect{left, top, width, height, LineStyle::solid(color, 1.0)});
        });
}

void render_line(RenderBatch& batch, std::span<const Bar> bars, const LineStyleOptions& options,
                 const BarMapping& x, const ValueMapping& y) {
    // A hidden line or an empty series pushes nothing into the batch.
    if (!options.visible || bars.empty()) return;
    std::vector<Point> points;
    points.reserve(bars.size());
    for (std::size_t i = 0; i < bars.size(); ++i) {
        // Bars with a non-finite close are left out, so the path joins the finite neighbours on
        // either side. x uses the index i within bars.
        if (std::isfinite(bars[i].close)) points.emplace_back(x.x(static_cast<double>(i)), y.y(bars[i].close));
    }
    if (points.empty()) return;

    PathBuilder path;
    const auto line_through = [&path](std::span<const Point> through) {
        if (through.empty()) return;
        path.move_to(through[0].first, through[0].second);
        for (std::size_t i = 1; i < through.size(); ++i) path.line_to(through[i].first, through[i].second);
    };
    switch (options.line_type) {
        case static_cast<std::uint8_t>(LineType::Simple):
            line_through(points);
            break;
        case static_cast<std::uint8_t>(LineType::Steps):
            // Each step goes across at the previous price, then up or down; (0, 10) then (5, 20)
            // adds (5, 10), then (5, 20).
            path.move_to(points[0].first, points[0].second);
            for (std::size_t i = 1; i < points.size(); ++i) {
                path.line_to(points[i].first, points[i - 1].second);
                path.line_to(points[i].first, points[i].second);
            }
            break;
        // The Curved code and any unknown line_type code both take this branch.
        default:
            // A single point gives no curve at all.
            if (points.size() > 1) line_through(curved_points(points));
            break;
    }

    const double width = static_cast<double>(options.width);
    // The dash pattern is scaled to the width; lines use butt caps and miter joins.
    LineStyle style{series_dash_pattern(options.line_style, width), width, options.color, LineCap::Butt,
                    LineJoin::Miter};
    // The stroke is pushed even when the path holds a single move, or no commands at all, as for a
    // single curved point.
    batch.push(command::StrokePath{std::move(path).finish().commands, style});
    // Markers need both the visible flag and a radius; each finite close then gets one circle
    // filled in the line colour.
    if (options.point_markers_visible && options.point_marker_radius) {
        for (const Point& point : points) {
            batch.push(command::FillCircle{point.first, point.second, *options.point_marker_radius, options.color});
        }
    }
}

void render_price_series(RenderBackend& backend, const Chart& chart, const ChartLayout& layout, const ValueMapping& y) {
    const auto kind = static_cast<SeriesKind>(chart.series.kind);
    // The area kind is drawn with the same line as the line kind, with no fill.
    if (kind == SeriesKind::Line || kind == SeriesKind::Area) {
        RenderBatch batch;
        render_line(batch, chart.bars, LineStyleOptions::from_chart(chart), layout.bars, y);
        batch.replay(backend);
        return;
    }
    const CandlestickStyleOptions options = CandlestickStyleOptions::from_chart(chart);
    const std::span<const Bar> bars = chart.bars;
    // Straight to the backend: the same calls a batch would replay, in the same order.
    draw_sections(backend, bars.size(), [&](RenderBackend& out, std::size_t first, std::size_t last) {
        LineStyle stroke = LineStyle::solid(Color::black(), 1.0);
        each_candle(
            bars.subspan(first, last - first), options, layout.bars, y, layout.candle_width, chart.dpr, first,
            [&](double x1, double y1, double x2, double y2, Color color) {
                stroke.color = color;
                out.line(x1, y1, x2, y2, stroke);
            },
            [&](double left, double top, double width, double height, Color color) {
                out.fill_rect(left, top, width, height, color);
            },
            [&](double left, double top, double width, double height, Color color) {
                stroke.color = color;
                out.stroke_rect(left, top, width, height, stroke);
            });
    });
}

}  // namespace mirovak
