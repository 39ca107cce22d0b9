#pragma once
// Value types shared by every drawing tool: the common record, colours, text
// labels, line styles, host flags, label anchors and configurable levels.

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include "mirovak/util/text_align.hpp"

namespace mirovak {

// An anchor point: a position on the time axis in bars (fractional and
// out-of-data values allowed) and a value on the price axis.
struct PrimitivePoint {
    double bar = 0.0;
    double price = 0.0;

    friend bool operator==(const PrimitivePoint&, const PrimitivePoint&) = default;
};

// Placement of a label along or across a tool.
// TextAlign (Start, Center, End) comes from mirovak/util/text_align.hpp.

enum class PrimitiveLineStyle : std::uint8_t {
    solid = 0,
    dotted = 1,
    dashed = 2,
    largedashed = 3,
    sparsedotted = 4,
};

enum class SyncMode : std::uint8_t { None = 0, SameSymbol = 1, Everywhere = 2 };

enum class PrimitiveKind : std::uint8_t {
    Lines = 0,
    Channels = 1,
    Shapes = 2,
    Fibonacci = 3,
    Gann = 4,
    Patterns = 5,
    Annotations = 6,
    Measurement = 7,
    Projection = 8,
    Events = 9,
};

inline constexpr std::size_t primitive_kind_count = 10;

// Names as written in JSON.
std::string_view text_align_name(TextAlign align) noexcept;
std::string_view line_style_name(PrimitiveLineStyle style) noexcept;
std::string_view sync_mode_name(SyncMode mode) noexcept;
std::string_view primitive_kind_name(PrimitiveKind kind) noexcept;

// Dash pattern (pixels on, pixels off) of a line style; empty for solid.
std::span<const double> dash_pattern(PrimitiveLineStyle style) noexcept;

struct PrimitiveColor {
    std::string stroke = "#2196F3";
    std::optional<std::string> fill;

    // The given stroke colour, no fill.
    static PrimitiveColor make(std::string_view stroke) { return {std::string(stroke), std::nullopt}; }

    friend bool operator==(const PrimitiveColor&, const PrimitiveColor&) = default;
};

struct PrimitiveText {
    std::string content;
    double font_size = 14.0;
    std::optional<std::string> color;
    bool bold = false;
    bool italic = false;
    TextAlign v_align = TextAlign::Start;
    TextAlign h_align = TextAlign::Center;

    // The given content with the default font size and alignment.
    static PrimitiveText make(std::string_view content) {
        PrimitiveText text;
        text.content = std::string(content);
        return text;
    }

    friend bool operator==(const PrimitiveText&, const PrimitiveText&) = default;
};

// Host filter by chart timeframe: each range is (from, to).
struct TimeframeVisibility {
    using Range = std::pair<std::uint32_t, std::uint32_t>;

    bool ticks = false;
    std::optional<Range> seconds;
    std::optional<Range> minutes;
    std::optional<Range> hours;
    std::optional<Range> days;
    std::optional<Range> weeks;
    std::optional<Range> months;
    bool ranges = false;

    friend bool operator==(const TimeframeVisibility&, const TimeframeVisibility&) = default;
};

// The record every tool starts with. Only color, width, style and text
// affect drawing; the rest are host flags that are carried and written.
struct PrimitiveData {
    std::uint64_t id = 0;
    std::string type_id;
    std::string display_name;
    PrimitiveColor color;
    double width = 2.0;
    PrimitiveLineStyle style = PrimitiveLineStyle::solid;
    std::optional<PrimitiveText> text;
    bool locked = false;
    bool visible = true;
    std::int32_t z_order = 0;
    std::optional<TimeframeVisibility> timeframe_visibility;
    SyncMode sync_mode = SyncMode::None;
    std::optional<std::uint64_t> pane_id;
    std::optional<std::uint64_t> window_id;

    // Defaults with the given identity, stroke colour and width: what a factory builds.
    static PrimitiveData make(std::string_view type_id, std::string_view display_name,
                              std::string_view stroke, double width) {
        PrimitiveData data;
        data.type_id = std::string(type_id);
        data.display_name = std::string(display_name);
        data.color = PrimitiveColor::make(stroke);
        data.width = width;
        return data;
    }

    friend bool operator==(const PrimitiveData&, const PrimitiveData&) = default;
};

// Where and in which colour a host draws a tool's label.
struct TextAnchor {
    std::string color;
    std::optional<std::string> background;
    double x = 0.0;
    double y = 0.0;
    double padding = 0.0;
    double rotation = 0.0;

    static TextAnchor make(std::string_view color, double x, double y) {
        return {std::string(color), std::nullopt, x, y, 0.0, 0.0};
    }
    static TextAnchor with_rotation(std::string_view color, double x, double y, double rotation) {
        return {std::string(color), std::nullopt, x, y, 0.0, rotation};
    }

    friend bool operator==(const TextAnchor&, const TextAnchor&) = default;
};

// One level of a tool with configurable levels.
struct FibLevelConfig {
    double level = 0.0;
    bool visible = true;
    std::optional<std::string> color;
    std::optional<double> width;
    std::string style = "solid";
    std::optional<std::string> fill_color;
    double fill_opacity = 0.1;
    bool fill_enabled = false;

    static FibLevelConfig make(double level) {
        FibLevelConfig config;
        config.level = level;
        return config;
    }

    friend bool operator==(const FibLevelConfig&, const FibLevelConfig&) = default;
};

}  // namespace mirovak
