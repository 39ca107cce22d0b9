#pragma once
// The built-in user-interface theme presets: immutable records of static texts
// and numbers from which the runtime theme of the same preset is built.

#include <string_view>

#include "mirovak/theme/theme_records.hpp"

namespace mirovak {

struct UITheme {
    std::string_view name;  // display name, e.g. "High Contrast"
    BasicUIColors<std::string_view> colors;
    BasicChartColors<std::string_view> chart;
    BasicSeriesColors<std::string_view> series;
    BasicFonts<std::string_view> fonts;
    ThemeSizing sizing;
    BasicEffects<std::string_view> effects;

    static UITheme dark() noexcept;
    static UITheme light() noexcept;
    static UITheme high_contrast() noexcept;
    static UITheme cyberpunk() noexcept;
};

}  // namespace mirovak
