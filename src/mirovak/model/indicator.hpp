#pragma once
// The stored result of a technical indicator: where it is drawn, how its value
// range is found, its value series and its horizontal reference levels.

#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <variant>
#include <vector>

namespace mirovak {

struct LineVectorStyle {
    std::string color;
    double width = 1.0;
    bool dashed = false;
    // Each run of equal values is drawn flat across its bars, with no joins
    // between runs: levels that hold for a session and then jump.
    bool stepped = false;
    // The name of another vector of the indicator: the line breaks wherever
    // that vector's value changes (a trend that flips), with no join.
    std::string split_by;
};
// Second solid-line form: drawn as a solid line of `width`; `extra` is read by nothing.
struct SolidLineVectorStyle {
    std::string color;
    double extra = 0.0;
    double width = 1.0;
};
struct HistogramVectorStyle {
    std::string up_color = "#26a69a";
    std::string down_color = "#ef5350";
    double bar_width_factor = 0.8;
};
struct DotsVectorStyle {
    std::string color;
    double radius = 2.0;
    bool filled = true;
};
struct StepLineVectorStyle {
    std::string color;
    double width = 1.0;
};
// With `fill_to` naming another vector of the indicator, the area between
// the two is filled at `opacity`, in the first colour where the vector listed
// earlier is at least the later one and in the second elsewhere, and the cloud
// vector is drawn as a line. Without it the vector draws nothing. The count is
// stored only.
struct CloudVectorStyle {
    std::string first_color;
    std::string second_color;
    double opacity = 0.3;
    std::uint64_t count = 2;
    std::string fill_to;
};
// A data-only vector: drawn as nothing.
struct HiddenVectorStyle {};

struct VectorStyle {
    using Variant = std::variant<LineVectorStyle, SolidLineVectorStyle, HistogramVectorStyle,
                                 DotsVectorStyle, StepLineVectorStyle, CloudVectorStyle,
                                 HiddenVectorStyle>;
    Variant value;

    static VectorStyle line(std::string color, double width) {
        return {LineVectorStyle{std::move(color), width, false, false, {}}};
    }
    static VectorStyle dashed(std::string color) {
        return {LineVectorStyle{std::move(color), 1.0, true, false, {}}};
    }
    static VectorStyle stepped(std::string color, double width, bool dashed) {
        return {LineVectorStyle{std::move(color), width, dashed, true, {}}};
    }
    static VectorStyle split_line(std::string color, double width, std::string split_by) {
        return {LineVectorStyle{std::move(color), width, false, false, std::move(split_by)}};
    }
    static VectorStyle histogram() { return {HistogramVectorStyle{}}; }
    static VectorStyle histogram_colored(std::string up, std::string down) {
        return {HistogramVectorStyle{std::move(up), std::move(down), 0.8}};
    }
    static VectorStyle cloud(std::string first, std::string second, std::string fill_to = {}) {
        return {CloudVectorStyle{std::move(first), std::move(second), 0.3, 2, std::move(fill_to)}};
    }
    static VectorStyle dots(std::string color, double radius, bool filled) {
        return {DotsVectorStyle{std::move(color), radius, filled}};
    }
    static VectorStyle hidden() { return {HiddenVectorStyle{}}; }
};

struct IndicatorVector {
    std::string name;
    std::vector<double> values;  // value k belongs to bar k; NaN marks a missing value
    std::vector<bool> colors;    // per bar: true = up colour, false = down colour
    VectorStyle style;
    bool visible = true;  // stored; every vector is drawn regardless

    static IndicatorVector make(std::string name, VectorStyle style) {
        return IndicatorVector{std::move(name), {}, {}, std::move(style), true};
    }
};

struct IndicatorLevel {
    std::string color;
    std::string style = "dashed";  // "dashed", "dotted"; anything else draws solid
    std::optional<std::string> label;
    double value = 0.0;
    double width = 1.0;

    static IndicatorLevel make(std::string color, double value) {
        return IndicatorLevel{std::move(color), "dashed", std::nullopt, value, 1.0};
    }
    IndicatorLevel solid() && {
        style = "solid";
        return std::move(*this);
    }
    IndicatorLevel dotted() && {
        style = "dotted";
        return std::move(*this);
    }
    IndicatorLevel with_label(std::string text) && {
        label = std::move(text);
        return std::move(*this);
    }
};

// Where an indicator is drawn.
struct OverlayPlacement {};
struct BottomBandPlacement {
    double ratio = 0.0;  // lowest fraction of the price pane's height
};
struct SeparatePanePlacement {
    double ratio = 0.0;  // fraction of the plot height
};
using IndicatorPlacement = std::variant<OverlayPlacement, BottomBandPlacement, SeparatePanePlacement>;

// How the value range of a band or pane indicator is found.
struct AutoRange {};
struct FixedRange {
    double min = 0.0;
    double max = 0.0;
};
struct SymmetricRange {};
struct PriceRange {};
using IndicatorRangeMode = std::variant<AutoRange, FixedRange, SymmetricRange, PriceRange>;

struct Indicator {
    IndicatorPlacement placement = OverlayPlacement{};
    IndicatorRangeMode range_mode = AutoRange{};
    std::string id;
    std::string name;
    std::vector<IndicatorLevel> levels;
    std::vector<IndicatorVector> vectors;
    std::uint8_t reserved_first = 1;
    std::uint8_t reserved_second = 2;

    static Indicator make(std::string id, std::string name) {
        Indicator indicator;
        indicator.id = std::move(id);
        indicator.name = std::move(name);
        return indicator;
    }
    Indicator add_vector(IndicatorVector vector) && {
        vectors.push_back(std::move(vector));
        return std::move(*this);
    }
    Indicator add_level(IndicatorLevel level) && {
        levels.push_back(std::move(level));
        return std::move(*this);
    }

    // The MACD presentation with empty series: separate pane 0.2, symmetric
    // range, a dotted zero level, then MACD, Signal and Histogram vectors.
    static Indicator macd(std::string id, std::uint32_t fast, std::uint32_t slow, std::uint32_t signal);

    bool is_overlay() const noexcept { return std::holds_alternative<OverlayPlacement>(placement); }
    bool is_bottom_band() const noexcept { return std::holds_alternative<BottomBandPlacement>(placement); }
    bool is_separate_pane() const noexcept { return std::holds_alternative<SeparatePanePlacement>(placement); }
};

}  // namespace mirovak
