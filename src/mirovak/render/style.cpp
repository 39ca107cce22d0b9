/*
 * Maps the chart's text alignment and baseline enums to SVG attribute values, and turns a line
 * series' style code or a level's style text into a dash pattern. An absent pattern means a solid
 * line.
 */
#include "mirovak/render/style.hpp"

namespace mirovak {

const char* svg_text_anchor(TextAlign align) noexcept {
    switch (align) {
        case TextAlign::Center: return "middle";
        case TextAlign::End: return "end";
        // Start breaks out to the shared return, so each enumerator is handled and a value outside
        // the enum also gets "start".
        case TextAlign::Start: break;
    }
    return "start";
}

const char* svg_dominant_baseline(TextBaseline baseline) noexcept {
    switch (baseline) {
        case TextBaseline::Top: return "hanging";
        case TextBaseline::Middle: return "central";
        case TextBaseline::Bottom: return "text-after-edge";
        case TextBaseline::Alphabetic: break;
    }
    return "alphabetic";
}

std::optional<std::vector<double>> series_dash_pattern(std::uint8_t style_code, double width) {
    switch (style_code) {
        case 1: return std::vector<double>{width, width};
        // For width 1.5, code 2 gives the pattern 3, 3.
        case 2: return std::vector<double>{2 * width, 2 * width};
        case 3: return std::vector<double>{6 * width, 6 * width};
        case 4: return std::vector<double>{width, 4 * width};
        default: return std::nullopt;
    }
}

std::optional<std::vector<double>> level_dash_pattern(std::string_view style) {
    if (style == "dotted") return std::vector<double>{2.0, 2.0};
    if (style == "dashed") return std::vector<double>{4.0, 4.0};
    return std::nullopt;
}

}  // namespace mirovak
