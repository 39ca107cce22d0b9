#pragma once
// The price scale at the right of every pane, with its step and label rules.

#include <string>

#include "mirovak/render/backend.hpp"
#include "mirovak/render/number_format.hpp"
#include "mirovak/render/theme_colors.hpp"

namespace mirovak {

// A round step of 1, 2 or 5 times a power of ten near x, rounded down when
// that loses at most 20 % (2.2 gives 2, 3 gives 5, 45 gives 50); 1 for x ≤ 0.
double nice_number(double x);

// Decimals of a price label for a step: 0 from 1 up, 1 from 0.1, 2 from 0.01,
// 3 from 0.001, 4 from 0.0001; smaller positive steps ceil(−log10 step), at
// most 12; a step that is zero, negative or NaN gives 5.
int price_decimals(double step);

// The value with the step's decimals; a label whose digits are all zero has
// no minus sign. Writes at most max_number_chars characters and returns the end.
char* write_price(char* out, double value, double step) noexcept;
std::string format_price(double value, double step);

// Draws one price scale: background, border, then a tick and a label for
// every step multiple from min up to (not including) max.
void render_price_scale(const ThemeColors& colors, RenderBackend& backend, double x, double top,
                        double height, double min, double max);

}  // namespace mirovak
