#pragma once
// The legend of a pane: one line per indicator at the pane's top left, its
// display name followed by the last finite value of each drawn vector.

#include <span>
#include <string>

#include "mirovak/model/bar.hpp"
#include "mirovak/model/indicator.hpp"
#include "mirovak/render/backend.hpp"
#include "mirovak/render/theme_colors.hpp"

namespace mirovak {

// The value as a legend writes it: 2 decimals from 1 up to 100000, none
// above, 4 significant digits below 1 (at most 12 decimals); "0.00" for 0.
std::string format_legend_value(double value);

// Lines from `top` down, 16 pixels apart, starting at x 6, each on a shade of
// the background (70 % opaque, 3 pixels beyond the texts). The name is in the
// theme's text colour; each value in its vector's colour made opaque (a histogram's
// in the colour of its last bar, a filled cloud's in the colour of its line).
// Hidden vectors and vectors without a finite value are left out. A bottom
// band without values shows the last finite volume of the bars. Text widths
// are estimated at 0.6 × the font size per character.
void render_legend(RenderBackend& backend, std::span<const Indicator* const> indicators, std::span<const Bar> bars,
                   double top, const ThemeColors& colors);

}  // namespace mirovak
