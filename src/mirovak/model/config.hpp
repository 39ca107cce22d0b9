#pragma once
// Configuration records stored inside a chart.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <variant>
#include <vector>

namespace mirovak {

class Primitive;

// Series kind codes: 0 candlestick, 1 candlestick with outlined bodies, 5 line,
// 8 area; every other code draws plain candlesticks.
enum class SeriesKind : std::uint8_t { Candlestick = 0, HollowCandlestick = 1, Line = 5, Area = 8 };

struct SeriesConfig {
    std::uint8_t kind = 0;
    std::optional<std::string> line_color;  // absent: the theme's up colour
    // Reserved settings: set only to these defaults and never read.
    std::optional<std::string> reserved_color_first;
    std::optional<std::string> reserved_color_second;
    std::uint8_t reserved_code_first = 0;
    std::uint8_t reserved_code_second = 2;
    std::uint8_t reserved_code_third = 2;
    bool reserved_flag = false;
    double reserved_width = 4.0;

    static SeriesConfig of_kind(std::uint8_t kind) {
        SeriesConfig config;
        config.kind = kind;
        return config;
    }
};

struct ThemeConfig {
    std::string background = "#131722";
    std::string grid_color = "#1e222d";
    std::string up_color = "#26a69a";
    std::string down_color = "#ef5350";
    std::string text_color = "#b2b5be";
    std::string border_color = "#2a2e39";  // stored only
    bool show_grid = false;
    // Each indicator's name and last values at the top left of its pane.
    bool show_legend = false;
};

enum class SignalKind : std::uint8_t { Buy = 0, Sell = 1, TakeProfit = 2, StopLoss = 3, Entry = 4, Exit = 5, Custom = 6 };

struct SignalConfig {
    std::optional<std::uint64_t> reserved;
    std::optional<std::string> color;  // absent: the colour of the kind
    std::optional<std::string> label;
    std::uint64_t bar_index = 0;
    double price = 0.0;
    double size = 1.0;  // the marker is 12 x size pixels
    SignalKind kind = SignalKind::Buy;

    static SignalConfig make(SignalKind kind, std::uint64_t bar_index, double price) {
        SignalConfig config;
        config.kind = kind;
        config.bar_index = bar_index;
        config.price = price;
        return config;
    }
    SignalConfig with_label(std::string text) && {
        label = std::move(text);
        return std::move(*this);
    }
};

// Reserved entry of PrimitiveConfig::levels; nothing creates one.
struct LevelConfig {
    std::string text;
    std::optional<std::string> second_text;
    double value = 0.0;
    double width = 1.0;
};

struct MainPane {};
struct SubPane {
    std::uint64_t index = 0;  // 0 = the first separate pane, in indicator order
};
using PrimitivePane = std::variant<MainPane, SubPane>;

using AnchorPoint = std::pair<double, double>;  // (bar, price)

// One drawing tool placed on the chart, recorded by registry type id; the tool
// itself is created only when the chart is rendered.
struct PrimitiveConfig {
    std::optional<std::uint64_t> reserved;
    PrimitivePane pane = MainPane{};
    std::string type_id;
    std::vector<AnchorPoint> points;
    std::string color = "#2196F3";
    std::vector<LevelConfig> levels;
    std::optional<std::string> text;  // content given by the methods that take one
    std::optional<std::string> second_text;
    double width = 1.5;
    std::uint8_t reserved_code_first = 0;
    std::uint8_t reserved_code_second = 4;
    // A tool configured beyond its factory's defaults (styled or read back from
    // JSON): when set, rendering draws a copy of it instead of creating one
    // from type_id, points and color, which then only describe it.
    std::shared_ptr<const Primitive> tool;

    static PrimitiveConfig make(std::string type_id, std::vector<AnchorPoint> points) {
        PrimitiveConfig config;
        config.type_id = std::move(type_id);
        config.points = std::move(points);
        return config;
    }
};

}  // namespace mirovak
