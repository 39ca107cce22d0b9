#pragma once
// The price series: candlesticks, or the line that also stands for the area
// series. Both record their drawing into a batch that is replayed later.

#include <cstdint>
#include <optional>
#include <span>

#include "mirovak/model/bar.hpp"
#include "mirovak/model/chart.hpp"
#include "mirovak/render/chart_layout.hpp"
#include "mirovak/render/color.hpp"
#include "mirovak/render/render_batch.hpp"

namespace mirovak {

struct CandlestickStyleOptions {
    Color up_color;
    Color down_color;
    Color up_wick_color;
    Color down_wick_color;
    Color up_border_color;
    Color down_border_color;
    std::optional<Color> wick_color_override;
    std::optional<Color> border_color_override;
    bool wick_visible = true;
    bool border_visible = false;

    // The theme's up and down colours for bodies, wicks and borders (opaque
    // black when they do not parse); borders only for series kind 1.
    static CandlestickStyleOptions from_chart(const Chart& chart);
};

enum class LineType : std::uint8_t { Simple = 0, Steps = 1, Curved = 2 };

struct LineStyleOptions {
    Color color = Color::rgb(0x21, 0x96, 0xf3);
    std::uint32_t width = 3;
    std::uint8_t line_type = 0;   // LineType; other codes draw curved
    std::uint8_t line_style = 0;  // 0 solid, 1 dotted, 2 dashed, 3 large dashed, 4 sparse dotted
    bool visible = true;
    bool point_markers_visible = false;
    std::optional<double> point_marker_radius;

    // The defaults with the series' line colour, or the theme's up colour when
    // there is none (opaque black when it does not parse).
    static LineStyleOptions from_chart(const Chart& chart);
};

// A dpr that is not finite or not above 0 is used as 1.
double usable_dpr(double dpr) noexcept;

// Per candle with finite open, high, low and close: the wick line, the body
// rectangle and, when there is a border, its outline, all snapped to the
// device pixel grid of `dpr`. bars[i] is bar index first_index + i.
void render_candlesticks(RenderBatch& batch, std::span<const Bar> bars, const CandlestickStyleOptions& options,
                         const BarMapping& x, const ValueMapping& y, double candle_width, double dpr,
                         std::size_t first_index = 0);

// One path through the finite closes (gaps are bridged), shaped by the line type.
void render_line(RenderBatch& batch, std::span<const Bar> bars, const LineStyleOptions& options,
                 const BarMapping& x, const ValueMapping& y);

// Draws the chart's price series onto the backend; the series kind decides:
// 5 (line) and 8 (area) draw the line, every other code candlesticks. Candles
// go straight to the backend in the calls and order render_candlesticks
// records, on several threads for long series (see parallel/draw_sections.hpp).
void render_price_series(RenderBackend& backend, const Chart& chart, const ChartLayout& layout, const ValueMapping& y);

}  // namespace mirovak
