#pragma once
// The theme's colours parsed once per render, each use with its own fallback.

#include "mirovak/model/config.hpp"
#include "mirovak/render/color.hpp"

namespace mirovak {

struct ThemeColors {
    Color background;  // canvas, scales and pane backgrounds
    Color grid;        // grid lines
    Color border;      // pane separators, scale borders and tick marks
    Color text;        // scale labels

    static ThemeColors resolve(const ThemeConfig& theme) {
        return ThemeColors{
            Color::from_css_or(theme.background, Color::rgb(0x13, 0x17, 0x22)),
            Color::from_css_or(theme.grid_color, Color::rgb(0x1e, 0x22, 0x2d)),
            Color::from_css_or(theme.grid_color, Color::rgb(0x2a, 0x2e, 0x39)),
            Color::from_css_or(theme.text_color, Color::rgb(0xb4, 0xb4, 0xb4)),
        };
    }
};

}  // namespace mirovak
