/*
 * Holds every chart setting and its bars as plain data. make sets the size, and each &&-qualified
 * method changes one part and moves the whole chart out, so calls chain on temporaries, as in
 * Chart::make(w, h).candlesticks().with_bars(b). No method validates or draws anything.
 */
#pragma once
// The chart builder value: every operation takes the chart by value and returns
// the changed chart. Nothing is computed or drawn while it is built.

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "mirovak/model/bar.hpp"
#include "mirovak/model/config.hpp"
#include "mirovak/model/indicator.hpp"

namespace mirovak {

struct Chart {
    SeriesConfig series;
    ThemeConfig theme;
    std::vector<Indicator> indicators;
    std::vector<PrimitiveConfig> primitives;
    std::vector<SignalConfig> signals;
    double dpr = 1.0;  // stored unvalidated; used for pixel snapping only
    // Width and height stay zero unless make sets them. A plain Chart{} keeps zero, unlike
    // ChartConfig's 800 by 600.
    std::uint32_t width = 0;
    std::uint32_t height = 0;
    std::vector<Bar> bars;

    // Every other field keeps its default: empty lists, dpr 1.0 and default series and theme.
    static Chart make(std::uint32_t width, std::uint32_t height) {
        Chart chart;
        chart.width = width;
        chart.height = height;
        return chart;
    }

    // Callable only on an rvalue. A named chart needs std::move, after which it is left moved-from
    // and only the returned chart holds the state.
    Chart with_bars(std::vector<Bar> new_bars) && {
        bars = std::move(new_bars);
        return std::move(*this);
    }
    Chart with_series_kind(std::uint8_t kind) && {
        // Replaces the whole series configuration with the kind's defaults, so earlier series
        // settings are dropped.
        series = SeriesConfig::of_kind(kind);
        return std::move(*this);
    }
    // The three shorthands cast the enum to its byte value and go through with_series_kind like a
    // raw kind.
    Chart candlesticks() && { return std::move(*this).with_series_kind(static_cast<std::uint8_t>(SeriesKind::Candlestick)); }
    Chart line() && { return std::move(*this).with_series_kind(static_cast<std::uint8_t>(SeriesKind::Line)); }
    Chart area() && { return std::move(*this).with_series_kind(static_cast<std::uint8_t>(SeriesKind::Area)); }
    Chart background(std::string color) && {
        theme.background = std::move(color);
        return std::move(*this);
    }
    Chart colors(std::string up, std::string down) && {
        theme.up_color = std::move(up);
        theme.down_color = std::move(down);
        return std::move(*this);
    }
    Chart grid(bool show) && {
        theme.show_grid = show;
        return std::move(*this);
    }
    Chart legend(bool show) && {
        theme.show_legend = show;
        return std::move(*this);
    }
    Chart with_dpr(double value) && {
        dpr = value;
        return std::move(*this);
    }
    // signal, indicator and primitive append, so repeated calls add entries in call order and
    // never replace one.
    Chart signal(SignalConfig config) && {
        signals.push_back(std::move(config));
        return std::move(*this);
    }
    Chart indicator(Indicator value) && {
        indicators.push_back(std::move(value));
        return std::move(*this);
    }
    Chart primitive(PrimitiveConfig config) && {
        primitives.push_back(std::move(config));
        return std::move(*this);
    }
};

// The same fields as Chart except the bars; only its default is ever created.
struct ChartConfig {
    SeriesConfig series;
    ThemeConfig theme;
    std::vector<Indicator> indicators;
    std::vector<PrimitiveConfig> primitives;
    std::vector<SignalConfig> signals;
    double dpr = 1.0;
    // Defaults to 800 by 600, where Chart's width and height default to zero.
    std::uint32_t width = 800;
    std::uint32_t height = 600;
};

}  // namespace mirovak
