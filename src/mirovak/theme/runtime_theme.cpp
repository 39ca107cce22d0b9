/*
 * Builds a runtime theme with owned texts from a UI theme preset. Each member record is walked by
 * a copying visitor, which gets the matching fields of the target and the source in one call. A
 * preset name picks which UI theme to copy, and the dark one is the default.
 */
#include "mirovak/theme/runtime_theme.hpp"

#include <type_traits>

namespace mirovak {

namespace {

// Copies one field of a UI theme record into the runtime record's field.
struct CopyField {
    void operator()(std::string_view, std::string& to, std::string_view from) const {
        to.assign(from);
    }
    void operator()(std::string_view, std::optional<std::string>& to,
                    const std::optional<std::string_view>& from) const {
        // An absent source resets the target, so no earlier value survives the copy.
        if (from) {
            to.emplace(*from);
        } else {
            to.reset();
        }
    }
    // Numbers are copied as they are; the arithmetic constraint keeps text fields out of this
    // overload.
    template <class Number>
        requires std::is_arithmetic_v<Number>
    void operator()(std::string_view, Number& to, Number from) const {
        to = from;
    }
};

template <class RuntimeRecord, class UIRecord>
void copy_record(RuntimeRecord& to, const UIRecord& from) {
    RuntimeRecord::for_each_field(CopyField{}, to, from);
}

}  // namespace

RuntimeTheme RuntimeTheme::from_ui_theme(const UITheme& theme) {
    RuntimeTheme result;
    result.name.assign(theme.name);
    copy_record(result.colors, theme.colors);
    copy_record(result.chart, theme.chart);
    copy_record(result.series, theme.series);
    copy_record(result.fonts, theme.fonts);
    copy_record(result.sizing, theme.sizing);
    copy_record(result.effects, theme.effects);
    return result;
}

RuntimeTheme RuntimeTheme::from_preset(std::string_view name) {
    if (name == "light") return from_ui_theme(UITheme::light());
    if (name == "cyberpunk") return from_ui_theme(UITheme::cyberpunk());
    if (name == "high_contrast") return from_ui_theme(UITheme::high_contrast());
    return from_ui_theme(UITheme::dark());
}

}  // namespace mirovak
