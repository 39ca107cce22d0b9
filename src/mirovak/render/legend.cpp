/*
 * Writes one legend line per indicator, top to bottom: the indicator's name, then for each vector
 * the value at its last finite index, in the colour that vector would draw it in. Each line first
 * gets a translucent background rectangle sized from estimated text widths, then its texts left to
 * right. A bottom band whose vectors hold no values falls back to the newest finite bar volume,
 * coloured as the volume bars are.
 */
#include "mirovak/render/legend.hpp"

#include <cmath>
#include <optional>
#include <type_traits>
#include <vector>

#include "mirovak/render/cloud_fill.hpp"
#include "mirovak/render/indicator_renderer.hpp"
#include "mirovak/render/price_scale.hpp"
#include "mirovak/util/utf8.hpp"

namespace mirovak {
namespace {

constexpr double font_size = 11.0;
constexpr double left = 6.0;
constexpr double first_line = 12.0;
constexpr double line_height = 16.0;
// Space after each text; the last one's is taken back when the shade is sized.
constexpr double gap = 8.0;
constexpr double pad = 3.0;  // of the shade around a line's texts

struct LegendValue {
    double value;
    Color color;
};

// Counts UTF-8 sequences rather than bytes, so a multibyte character counts once: "RSI" gives 3 ×
// 0.6 × 11 = 19.8 pixels.
double estimated_width(std::string_view text) {
    std::size_t characters = 0;
    for (std::size_t at = 0; at < text.size(); at += utf8_sequence(text, at).length) ++characters;
    return static_cast<double>(characters) * 0.6 * font_size;
}

// Values are written fully opaque even when their vector's colour has transparency.
Color opaque(Color color) {
    color.a = 255;
    return color;
}

std::optional<std::size_t> last_finite(const std::vector<double>& values) {
    // Walking down with k-- > 0 still reaches index 0, and gives none for an empty vector.
    for (std::size_t k = values.size(); k-- > 0;) {
        if (std::isfinite(values[k])) return k;
    }
    return std::nullopt;
}

// The colour a vector's value at index k is drawn in; none for vectors that draw nothing.
std::optional<Color> value_color(const IndicatorVector& vector, std::size_t k) {
    return std::visit(
        [&](const auto& style) -> std::optional<Color> {
            using Style = std::decay_t<decltype(style)>;
            if constexpr (std::is_same_v<Style, HistogramVectorStyle>) {
                // Per-bar colours win where they reach index k; past their end, the sign of the
                // value picks up or down.
                return histogram_color(style, k < vector.colors.size() ? vector.colors[k] : vector.values[k] >= 0);
            } else if constexpr (std::is_same_v<Style, CloudVectorStyle>) {
                // A cloud with nothing to fill against gets no legend value.
                if (style.fill_to.empty()) return std::nullopt;
                return cloud_edge_style(style).color;
            } else if constexpr (std::is_same_v<Style, HiddenVectorStyle>) {
                return std::nullopt;
            } else {
                return Color::from_css_or(style.color, Color::white());
            }
        },
        vector.style.value);
}

std::vector<LegendValue> legend_values(const Indicator& indicator, std::span<const Bar> bars) {
    std::vector<LegendValue> values;
    bool any_values = false;
    for (const IndicatorVector& vector : indicator.vectors) {
        // Set by any non-empty vector, even one with no finite entry, and that suppresses the
        // volume fallback.
        any_values = any_values || !vector.values.empty();
        const std::optional<std::size_t> k = last_finite(vector.values);
        if (!k) continue;
        if (const std::optional<Color> color = value_color(vector, *k)) values.push_back({vector.values[*k], *color});
    }
    // A band without values draws the bars' volumes.
    if (!any_values && indicator.is_bottom_band()) {
        const HistogramVectorStyle style = volume_bar_style(indicator);
        // Newest bar first; only the first finite volume found is shown.
        for (std::size_t i = bars.size(); i-- > 0;) {
            const Bar& bar = bars[i];
            if (!std::isfinite(bar.volume)) continue;
            values.push_back({bar.volume, histogram_color(style, bar.close >= bar.open)});
            break;
        }
    }
    return values;
}

}  // namespace

std::string format_legend_value(double value) {
    const double magnitude = std::fabs(value);
    int decimals = 2;
    if (magnitude >= 1e5) {
        decimals = 0;
    } else if (magnitude > 0.0 && magnitude < 1.0) {
        // Aims for four significant digits: 0.0123 has floor(log10) = -2, giving 5 decimals; 0.5
        // has -1, giving 4.
        decimals = 3 - static_cast<int>(std::floor(std::log10(magnitude)));
        if (decimals > 12) decimals = 12;
    }
    return format_price(value, std::pow(10.0, -decimals));
}

void render_legend(RenderBackend& backend, std::span<const Indicator* const> indicators, std::span<const Bar> bars,
                   double top, const ThemeColors& colors) {
    TextStyle style;
    style.font_size = font_size;
    style.align = TextAlign::Start;
    style.baseline = TextBaseline::Middle;
    // Keeps the texts readable over lines and bars of the same colour.
    Color shade = colors.background;
    shade.a = 0xb3;
    struct Piece {
        std::string text;
        Color color;
        double x;
    };
    std::vector<Piece> pieces;
    double y = top + first_line;
    for (const Indicator* indicator : indicators) {
        pieces.clear();
        pieces.push_back({indicator->name, colors.text, left});
        double x = left + estimated_width(indicator->name) + gap;
        for (const LegendValue& value : legend_values(*indicator, bars)) {
            pieces.push_back({format_legend_value(value.value), opaque(value.color), x});
            x += estimated_width(pieces.back().text) + gap;
        }
        // Shade from 3 pixels left of the name to 3 past the last text. With "RSI" and one value
        // "55.20", x ends at 74.8; dropping the trailing gap and adding both pads gives a width of
        // 66.8, ending at 69.8.
        backend.fill_rect(left - pad, y - line_height / 2, x - gap - left + 2 * pad, line_height, shade);
        for (const Piece& piece : pieces) {
            style.color = piece.color;
            backend.text(piece.text, style, piece.x, y);
        }
        y += line_height;
    }
}

}  // namespace mirovak
