#pragma once
// Stroke, fill and text styles handed to the backend with every operation.

#include <cstdint>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "mirovak/render/color.hpp"
#include "mirovak/util/text_align.hpp"

namespace mirovak {

enum class LineCap : std::uint8_t { Butt = 0, Round = 1, Square = 2 };
enum class LineJoin : std::uint8_t { Miter = 0, Round = 1, Bevel = 2 };

struct LineStyle {
    std::optional<std::vector<double>> dash;  // absent: solid
    double width = 1.0;
    Color color = Color::black();
    LineCap cap = LineCap::Butt;
    LineJoin join = LineJoin::Miter;

    static LineStyle solid(Color color, double width) { return LineStyle{std::nullopt, width, color, LineCap::Butt, LineJoin::Miter}; }
    static LineStyle dashed(Color color, double width, std::vector<double> pattern) {
        return LineStyle{std::move(pattern), width, color, LineCap::Butt, LineJoin::Miter};
    }
};

struct GradientStop {
    double offset = 0.0;  // 0 to 1
    Color color;
};
struct SolidFill {
    Color color;
};
struct LinearGradientFill {
    std::vector<GradientStop> stops;
    double x1 = 0.0, y1 = 0.0, x2 = 1.0, y2 = 0.0;  // fractions of the shape's box
};
struct RadialGradientFill {
    std::vector<GradientStop> stops;
    double cx = 0.5, cy = 0.5, r = 0.5;
};
using FillStyle = std::variant<SolidFill, LinearGradientFill, RadialGradientFill>;

enum class FontWeight : std::uint8_t { Normal = 0, Bold = 1, Lighter = 2 };
enum class TextBaseline : std::uint8_t { Top = 0, Middle = 1, Bottom = 2, Alphabetic = 3 };

struct TextStyle {
    std::string font_family = "sans-serif";
    double font_size = 12.0;
    Color color = Color::white();
    FontWeight weight = FontWeight::Normal;
    TextAlign align = TextAlign::Start;
    TextBaseline baseline = TextBaseline::Middle;
};

const char* svg_text_anchor(TextAlign align) noexcept;
const char* svg_dominant_baseline(TextBaseline baseline) noexcept;

// Dash pattern of a line series' style code for line width w:
// 0 solid, 1 dotted (w, w), 2 dashed (2w, 2w), 3 large dashed (6w, 6w),
// 4 sparse dotted (w, 4w); other codes solid.
std::optional<std::vector<double>> series_dash_pattern(std::uint8_t style_code, double width);

// Dash pattern of an indicator level's style text: "dotted" 2, 2; "dashed"
// 4, 4; anything else solid.
std::optional<std::vector<double>> level_dash_pattern(std::string_view style);

// Dash pattern of an indicator vector drawn in line style with the dashed flag.
inline std::vector<double> vector_dash_pattern() { return {4.0, 4.0}; }

}  // namespace mirovak
