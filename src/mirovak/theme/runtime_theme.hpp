#pragma once
// An editable theme for a charting user interface: colours, fonts, sizes and
// effects, created from a preset or from JSON text and written back to JSON.

#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "mirovak/theme/theme_records.hpp"
#include "mirovak/theme/ui_theme.hpp"

namespace mirovak {

struct RuntimeTheme {
    std::string name;
    RuntimeUIColors colors;
    RuntimeChartColors chart;
    RuntimeSeriesColors series;
    RuntimeFonts fonts;
    RuntimeSizing sizing;
    RuntimeEffects effects;

    bool operator==(const RuntimeTheme&) const = default;

    // Copies every value of the UI theme into owned texts.
    static RuntimeTheme from_ui_theme(const UITheme& theme);

    // "light", "high_contrast" and "cyberpunk" (exact, case-sensitive) give
    // their preset; any other name gives the dark one.
    static RuntimeTheme from_preset(std::string_view name);

    static constexpr std::array<std::string_view, 4> presets() noexcept {
        return {"dark", "light", "high_contrast", "cyberpunk"};
    }

    // Members in declaration order; absent optional texts are written as null.
    std::string to_json() const;
    std::string to_json_pretty() const;

    // Reads a whole theme; nullopt when the text is not a valid theme (syntax,
    // value types, numbers that do not fit their field, missing or repeated
    // members, trailing text). Unknown members are skipped at any level.
    static std::optional<RuntimeTheme> from_json(std::string_view text);

    template <class Visitor, class... Themes>
    static constexpr void for_each_field(Visitor&& visit, Themes&... themes) {
        visit("name", themes.name...);
        visit("colors", themes.colors...);
        visit("chart", themes.chart...);
        visit("series", themes.series...);
        visit("fonts", themes.fonts...);
        visit("sizing", themes.sizing...);
        visit("effects", themes.effects...);
    }
};

}  // namespace mirovak
