/*
 * Holds the data of a theme's six sections, each an aggregate with zero-defaulted numbers,
 * defaulted equality and a static field walker, but no behaviour of its own. The walker takes its
 * records as a parameter pack, and each field's type picks the visitor overload that handles it. A
 * field of a new type therefore needs a matching overload in the copying, writing and reading
 * visitors. The name strings in each walker are the JSON member names, and their order is both the
 * written member order and the element order of the reader's array form.
 */
#pragma once
// The member records of a theme. Each record is a template over its text type:
// the UI theme presets hold static std::string_view texts, the runtime theme
// owns std::string texts. Every record lists its fields once, in declaration
// order, in `for_each_field`; JSON writing, JSON reading and the conversion
// from UI theme to runtime theme all walk that list.
//
// for_each_field(visit, records...) calls visit(name, records.field...) for
// every field in order, so one call can walk several records side by side.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace mirovak {

// Toolbars, buttons, dropdowns, status bar, texts, borders and state colours.
template <class Text>
struct BasicUIColors {
    // Plain text fields have no initializer, so in the runtime form they start empty, and every
    // one of them must be present when a theme is read from a JSON object.
    Text toolbar_bg;
    Text button_bg;
    Text button_bg_hover;
    Text button_bg_active;
    Text dropdown_bg;
    Text button_hover_stroke;
    Text button_active_stroke;
    // The only number among the UI colours. JSON text with a fraction or exponent is read straight
    // into a 32-bit float, so it is rounded once; a written value beyond the float range is
    // rejected rather than stored as infinity.
    float button_rounding = 0.0f;
    Text status_bar_bg;
    Text text_primary;
    Text text_secondary;
    Text text_muted;
    Text border;
    Text border_light;
    Text divider;
    Text toolbar_divider;
    Text ui_border;
    Text accent;
    Text accent_hover;
    Text success;
    Text danger;
    Text warning;

    // Compares every field in declaration order, optional and number fields included;
    // RuntimeTheme's own defaulted equality relies on it.
    bool operator==(const BasicUIColors&) const = default;

    template <class Visitor, class... Records>
    static constexpr void for_each_field(Visitor&& visit, Records&... records) {
        // Names must stay unique within a record: the reader's key lookup takes the first match
        // and fails the parse when a known key appears twice in one object.
        visit("toolbar_bg", records.toolbar_bg...);
        visit("button_bg", records.button_bg...);
        visit("button_bg_hover", records.button_bg_hover...);
        visit("button_bg_active", records.button_bg_active...);
        visit("dropdown_bg", records.dropdown_bg...);
        visit("button_hover_stroke", records.button_hover_stroke...);
        visit("button_active_stroke", records.button_active_stroke...);
        visit("button_rounding", records.button_rounding...);
        visit("status_bar_bg", records.status_bar_bg...);
        visit("text_primary", records.text_primary...);
        visit("text_secondary", records.text_secondary...);
        visit("text_muted", records.text_muted...);
        visit("border", records.border...);
        visit("border_light", records.border_light...);
        visit("divider", records.divider...);
        visit("toolbar_divider", records.toolbar_divider...);
        visit("ui_border", records.ui_border...);
        visit("accent", records.accent...);
        visit("accent_hover", records.accent_hover...);
        visit("success", records.success...);
        visit("danger", records.danger...);
        visit("warning", records.warning...);
    }
};

// Chart area, grid, scales, crosshair, legend, watermark, sidebar and frame.
template <class Text>
struct BasicChartColors {
    Text background;
    Text grid_line;
    // Optional texts are the only fields a JSON object may leave out. A JSON null resets them, and
    // writing emits null for an absent one, so a written theme reads back equal.
    std::optional<Text> grid_line_horz;
    std::optional<Text> grid_line_vert;
    Text scale_bg;
    Text scale_border;
    Text scale_text;
    Text scale_text_muted;
    Text time_scale_bg;
    Text time_scale_border;
    Text time_scale_text;
    Text time_scale_text_medium;
    Text time_scale_text_muted;
    Text crosshair_line;
    Text crosshair_label_bg;
    Text crosshair_label_text;
    Text legend_text;
    Text legend_value_up;
    Text legend_value_down;
    Text watermark_text;
    Text sidebar_bg;
    Text sidebar_border;
    Text sidebar_header_bg;
    Text sidebar_text;
    Text chart_border;
    Text frame_border;

    bool operator==(const BasicChartColors&) const = default;

    // Twenty-six fields; the reader tracks given and required fields in 32-bit masks, so this
    // record and every other one must stay at or below 32 fields.
    template <class Visitor, class... Records>
    static constexpr void for_each_field(Visitor&& visit, Records&... records) {
        visit("background", records.background...);
        visit("grid_line", records.grid_line...);
        visit("grid_line_horz", records.grid_line_horz...);
        visit("grid_line_vert", records.grid_line_vert...);
        visit("scale_bg", records.scale_bg...);
        visit("scale_border", records.scale_border...);
        visit("scale_text", records.scale_text...);
        visit("scale_text_muted", records.scale_text_muted...);
        visit("time_scale_bg", records.time_scale_bg...);
        visit("time_scale_border", records.time_scale_border...);
        visit("time_scale_text", records.time_scale_text...);
        visit("time_scale_text_medium", records.time_scale_text_medium...);
        visit("time_scale_text_muted", records.time_scale_text_muted...);
        visit("crosshair_line", records.crosshair_line...);
        visit("crosshair_label_bg", records.crosshair_label_bg...);
        visit("crosshair_label_text", records.crosshair_label_text...);
        visit("legend_text", records.legend_text...);
        visit("legend_value_up", records.legend_value_up...);
        visit("legend_value_down", records.legend_value_down...);
        visit("watermark_text", records.watermark_text...);
        visit("sidebar_bg", records.sidebar_bg...);
        visit("sidebar_border", records.sidebar_border...);
        visit("sidebar_header_bg", records.sidebar_header_bg...);
        visit("sidebar_text", records.sidebar_text...);
        visit("chart_border", records.chart_border...);
        visit("frame_border", records.frame_border...);
    }
};

// Candles, line, area, histogram, baseline, bars, moving averages and volume.
template <class Text>
struct BasicSeriesColors {
    Text candle_up_body;
    Text candle_up_wick;
    // Like the grid line overrides, the candle borders may be left out or given as null in JSON.
    std::optional<Text> candle_up_border;
    Text candle_down_body;
    Text candle_down_wick;
    std::optional<Text> candle_down_border;
    Text line_color;
    // Read from JSON as an integer, converted to double, or as a finite 64-bit number; a string or
    // boolean here fails the whole theme.
    double line_width = 0.0;
    Text area_line;
    Text area_top;
    Text area_bottom;
    Text histogram_positive;
    Text histogram_negative;
    Text baseline_top_line;
    Text baseline_top_fill;
    Text baseline_bottom_line;
    Text baseline_bottom_fill;
    Text baseline_line;
    Text bar_up;
    Text bar_down;
    Text ma_fast;
    Text ma_slow;
    Text ma_third;
    Text volume_up;
    Text volume_down;

    bool operator==(const BasicSeriesColors&) const = default;

    // Moving a visit changes the order in which to_json writes members and the position an element
    // must hold when the record is read from a JSON array.
    template <class Visitor, class... Records>
    static constexpr void for_each_field(Visitor&& visit, Records&... records) {
        visit("candle_up_body", records.candle_up_body...);
        visit("candle_up_wick", records.candle_up_wick...);
        visit("candle_up_border", records.candle_up_border...);
        visit("candle_down_body", records.candle_down_body...);
        visit("candle_down_wick", records.candle_down_wick...);
        visit("candle_down_border", records.candle_down_border...);
        visit("line_color", records.line_color...);
        visit("line_width", records.line_width...);
        visit("area_line", records.area_line...);
        visit("area_top", records.area_top...);
        visit("area_bottom", records.area_bottom...);
        visit("histogram_positive", records.histogram_positive...);
        visit("histogram_negative", records.histogram_negative...);
        visit("baseline_top_line", records.baseline_top_line...);
        visit("baseline_top_fill", records.baseline_top_fill...);
        visit("baseline_bottom_line", records.baseline_bottom_line...);
        visit("baseline_bottom_fill", records.baseline_bottom_fill...);
        visit("baseline_line", records.baseline_line...);
        visit("bar_up", records.bar_up...);
        visit("bar_down", records.bar_down...);
        visit("ma_fast", records.ma_fast...);
        visit("ma_slow", records.ma_slow...);
        visit("ma_third", records.ma_third...);
        visit("volume_up", records.volume_up...);
        visit("volume_down", records.volume_down...);
    }
};

// Font families, sizes (pixels) and weights.
template <class Text>
struct BasicFonts {
    // Families are stored exactly as given; the reader checks only that the value is a JSON
    // string.
    Text family;
    Text family_mono;
    Text family_chart;
    // Sizes are doubles; an integer such as 13 in JSON is stored as 13.0.
    double size_small = 0.0;
    double size_normal = 0.0;
    double size_large = 0.0;
    // Weights accept only whole numbers from 0 to 65535 written without fraction or exponent: 400
    // is stored, while 400.0, 4e2, -1 and 70000 each make the whole theme unreadable.
    std::uint16_t weight_light = 0;
    std::uint16_t weight_normal = 0;
    std::uint16_t weight_medium = 0;
    std::uint16_t weight_bold = 0;
    double price_scale_size_min = 0.0;
    double price_scale_size_max = 0.0;
    std::uint16_t price_scale_weight = 0;
    double time_scale_size = 0.0;
    std::uint16_t time_scale_weight = 0;
    double legend_size = 0.0;
    std::uint16_t legend_weight = 0;
    double crosshair_label_size = 0.0;
    std::uint16_t crosshair_label_weight = 0;
    double watermark_size = 0.0;
    std::uint16_t watermark_weight = 0;
    double status_bar_size = 0.0;
    std::uint16_t status_bar_weight = 0;

    bool operator==(const BasicFonts&) const = default;

    // Twenty-three fields, in the same order as the members so that written JSON lists them as
    // declared.
    template <class Visitor, class... Records>
    static constexpr void for_each_field(Visitor&& visit, Records&... records) {
        visit("family", records.family...);
        visit("family_mono", records.family_mono...);
        visit("family_chart", records.family_chart...);
        visit("size_small", records.size_small...);
        visit("size_normal", records.size_normal...);
        visit("size_large", records.size_large...);
        visit("weight_light", records.weight_light...);
        visit("weight_normal", records.weight_normal...);
        visit("weight_medium", records.weight_medium...);
        visit("weight_bold", records.weight_bold...);
        visit("price_scale_size_min", records.price_scale_size_min...);
        visit("price_scale_size_max", records.price_scale_size_max...);
        visit("price_scale_weight", records.price_scale_weight...);
        visit("time_scale_size", records.time_scale_size...);
        visit("time_scale_weight", records.time_scale_weight...);
        visit("legend_size", records.legend_size...);
        visit("legend_weight", records.legend_weight...);
        visit("crosshair_label_size", records.crosshair_label_size...);
        visit("crosshair_label_weight", records.crosshair_label_weight...);
        visit("watermark_size", records.watermark_size...);
        visit("watermark_weight", records.watermark_weight...);
        visit("status_bar_size", records.status_bar_size...);
        visit("status_bar_weight", records.status_bar_weight...);
    }
};

// Toolbar and button dimensions in pixels; numbers only, so no text type.
struct ThemeSizing {
    // Every sizing field is a float, so each JSON number with a fraction takes the single-rounding
    // 32-bit path; 48 becomes 48.0f directly, and 1e40 is rejected.
    float top_toolbar_height = 0.0f;
    float left_toolbar_width = 0.0f;
    float right_toolbar_width = 0.0f;
    float bottom_toolbar_height = 0.0f;
    float button_height = 0.0f;
    float button_padding_x = 0.0f;
    float button_padding_y = 0.0f;
    float border_radius = 0.0f;
    float dropdown_min_width = 0.0f;

    // With no text parameter, this one type serves both the preset and the runtime forms.
    bool operator==(const ThemeSizing&) const = default;

    // Nine fields; read from a JSON array, the record needs exactly nine numeric elements in this
    // order, since both fewer and more elements fail.
    template <class Visitor, class... Records>
    static constexpr void for_each_field(Visitor&& visit, Records&... records) {
        visit("top_toolbar_height", records.top_toolbar_height...);
        visit("left_toolbar_width", records.left_toolbar_width...);
        visit("right_toolbar_width", records.right_toolbar_width...);
        visit("bottom_toolbar_height", records.bottom_toolbar_height...);
        visit("button_height", records.button_height...);
        visit("button_padding_x", records.button_padding_x...);
        visit("button_padding_y", records.button_padding_y...);
        visit("border_radius", records.border_radius...);
        visit("dropdown_min_width", records.dropdown_min_width...);
    }
};

// Transition, shadows (CSS texts) and the hover scale factor.
template <class Text>
struct BasicEffects {
    // The transition and shadow texts are stored as given; the reader does not parse their
    // content.
    Text transition_duration;
    Text shadow_dropdown;
    Text shadow_floating;
    // Read as any integer or finite number; 1 in JSON becomes 1.0.
    double hover_scale = 0.0;

    bool operator==(const BasicEffects&) const = default;

    // Four fields, so the array form is exactly four elements in this order, for example ["150ms",
    // "a", "b", 1.05]; three or five elements make the reader fail at the array's end or at the
    // extra element.
    template <class Visitor, class... Records>
    static constexpr void for_each_field(Visitor&& visit, Records&... records) {
        visit("transition_duration", records.transition_duration...);
        visit("shadow_dropdown", records.shadow_dropdown...);
        visit("shadow_floating", records.shadow_floating...);
        visit("hover_scale", records.hover_scale...);
    }
};

using RuntimeUIColors = BasicUIColors<std::string>;
using RuntimeChartColors = BasicChartColors<std::string>;
using RuntimeSeriesColors = BasicSeriesColors<std::string>;
using RuntimeFonts = BasicFonts<std::string>;
using RuntimeSizing = ThemeSizing;
using RuntimeEffects = BasicEffects<std::string>;

}  // namespace mirovak
