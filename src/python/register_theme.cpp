// The theme classes Theme, UITheme and RuntimeTheme. None has a constructor:
// instances come from their static methods.

#include <pybind11/pybind11.h>

#include <string>
#include <string_view>

#include "binding/arguments.hpp"
#include "binding/borrow.hpp"
#include "binding/saved_state.hpp"
#include "binding/signature.hpp"
#include "mirovak/theme/chart_theme.hpp"
#include "mirovak/theme/runtime_theme.hpp"
#include "mirovak/theme/ui_theme.hpp"
#include "register.hpp"

namespace mirovak::python {

namespace py = pybind11;

// Pairs a mutable RuntimeTheme with a borrow flag. Readers take a SharedBorrow on it and writers
// an ExclusiveBorrow.
struct RuntimeThemeObject {
    RuntimeTheme theme;
    BorrowFlag borrow;
};

namespace {

// Builds the str from pointer and length, so the view does not need a terminating null.
py::str text_of(std::string_view text) { return py::str(text.data(), text.size()); }

// The sixteen fields that UITheme and RuntimeTheme show as properties, in
// their order; `argument` names the value in RuntimeTheme's setter. Each
// accessor works on both theme types, which share the field structure.
template <class Visit>
void for_each_shown_field(Visit&& visit) {
    // Each call passes the property name, the argument name used when a setter rejects a value,
    // and a generic accessor returning a reference. Because the accessor takes auto&, the same
    // lambda serves UITheme and RuntimeTheme. The order of calls sets the order in which
    // properties are defined.
    visit("name", "name", [](auto& theme) -> auto& { return theme.name; });
    visit("background", "color", [](auto& theme) -> auto& { return theme.chart.background; });
    visit("grid_line", "color", [](auto& theme) -> auto& { return theme.chart.grid_line; });
    visit("scale_bg", "color", [](auto& theme) -> auto& { return theme.chart.scale_bg; });
    visit("scale_text", "color", [](auto& theme) -> auto& { return theme.chart.scale_text; });
    visit("crosshair_line", "color", [](auto& theme) -> auto& { return theme.chart.crosshair_line; });
    visit("candle_up_body", "color", [](auto& theme) -> auto& { return theme.series.candle_up_body; });
    visit("candle_down_body", "color", [](auto& theme) -> auto& { return theme.series.candle_down_body; });
    visit("line_color", "color", [](auto& theme) -> auto& { return theme.series.line_color; });
    visit("ma_fast", "color", [](auto& theme) -> auto& { return theme.series.ma_fast; });
    visit("ma_slow", "color", [](auto& theme) -> auto& { return theme.series.ma_slow; });
    visit("toolbar_bg", "color", [](auto& theme) -> auto& { return theme.colors.toolbar_bg; });
    visit("text_primary", "color", [](auto& theme) -> auto& { return theme.colors.text_primary; });
    visit("accent", "color", [](auto& theme) -> auto& { return theme.colors.accent; });
    visit("success", "color", [](auto& theme) -> auto& { return theme.colors.success; });
    visit("danger", "color", [](auto& theme) -> auto& { return theme.colors.danger; });
}

// A static method without arguments that returns a new object.
template <class Object, class Make>
void def_preset(py::class_<Object>& cls, const char* name, const char* doc, Make make) {
    // The preset takes no parameters. Its result goes through py::cast, so Object must already be
    // registered with pybind11.
    def_static(cls, name, {}, doc, [make](const BoundArguments&) { return py::cast(make()); });
}

}  // namespace

void register_theme(py::module_& module) {
    py::class_<Theme> cls(module, "Theme");
    def_preset(cls, "dark", nullptr, &Theme::dark);
    def_preset(cls, "light", nullptr, &Theme::light);
    // Only the presets exist: the state is the preset's name.
    cls.def(py::pickle([](const Theme& self) { return py::make_tuple(self.bg_color == Theme::light().bg_color ? "light" : "dark"); },
                       [](const py::tuple& state) {
                           // The saved state must be a one-item tuple holding the text "dark" or
                           // "light". Anything else raises ValueError.
                           const std::string name = to_string(state_tuple(state, 1, "Theme")[0], "state");
                           if (name != "dark" && name != "light") throw py::value_error("bad saved state of Theme");
                           return name == "dark" ? Theme::dark() : Theme::light();
                       }));
    // Theme has only read-only properties, so an instance always keeps its preset's colors.
    cls.def_property_readonly("bg_color", [](const Theme& self) { return text_of(self.bg_color); });
    cls.def_property_readonly("text_color", [](const Theme& self) { return text_of(self.text_color); });
    cls.def_property_readonly("grid_color", [](const Theme& self) { return text_of(self.grid_color); });
    cls.def_property_readonly("candle_up", [](const Theme& self) { return text_of(self.candle_up); });
    cls.def_property_readonly("candle_down", [](const Theme& self) { return text_of(self.candle_down); });
}

void register_ui_theme(py::module_& module) {
    py::class_<UITheme> cls(module, "UITheme");
    def_preset(cls, "dark", "Create dark theme (deep navy background, soft grey text)", &UITheme::dark);
    def_preset(cls, "light", "Create light theme", &UITheme::light);
    def_preset(cls, "high_contrast", "Create high contrast theme (accessibility)", &UITheme::high_contrast);
    def_preset(cls, "cyberpunk", "Create cyberpunk/neon theme", &UITheme::cyberpunk);
    // The setter argument name is ignored here because UITheme's properties have no setters.
    for_each_shown_field([&](const char* name, const char*, auto field) {
        cls.def_property_readonly(name, [field](const UITheme& self) { return text_of(field(self)); });
    });
    // Only the presets exist: the state is the preset's display name.
    cls.def(py::pickle([](const UITheme& self) { return py::make_tuple(text_of(self.name)); },
                       [](const py::tuple& state) {
                           const std::string name = to_string(state_tuple(state, 1, "UITheme")[0], "state");
                           // Restoring matches the saved display name against each preset's name
                           // in turn. The first match is built again, and an unknown name raises
                           // ValueError.
                           for (UITheme (*preset)() : {&UITheme::dark, &UITheme::light, &UITheme::high_contrast,
                                                       &UITheme::cyberpunk}) {
                               if (preset().name == name) return preset();
                           }
                           throw py::value_error("bad saved state of UITheme");
                       }));
}

void register_runtime_theme(py::module_& module) {
    py::class_<RuntimeThemeObject> cls(module, "RuntimeTheme");
    // Each new object starts with a fresh, default borrow flag.
    const auto make = [](RuntimeTheme theme) { return py::cast(RuntimeThemeObject{std::move(theme), {}}); };

    def_static(cls, "from_preset", {{"name"}},
               "Create from preset name: \"dark\", \"light\", \"high_contrast\", \"cyberpunk\"",
               [make](const BoundArguments& arguments) {
                   // The name is passed through unchanged. What an unknown name does is decided by
                   // RuntimeTheme::from_preset.
                   return make(RuntimeTheme::from_preset(to_string(arguments[0], "name")));
               });
    def_static(cls, "dark", {}, "Create dark theme",
               [make](const BoundArguments&) { return make(RuntimeTheme::from_preset("dark")); });
    def_static(cls, "light", {}, "Create light theme",
               [make](const BoundArguments&) { return make(RuntimeTheme::from_preset("light")); });
    def_static(cls, "high_contrast", {}, "Create high contrast theme",
               [make](const BoundArguments&) { return make(RuntimeTheme::from_preset("high_contrast")); });
    def_static(cls, "cyberpunk", {}, "Create cyberpunk theme",
               [make](const BoundArguments&) { return make(RuntimeTheme::from_preset("cyberpunk")); });
    def_static(cls, "presets", {}, "Get available preset names", [](const BoundArguments&) {
        py::list names;
        for (std::string_view name : RuntimeTheme::presets()) names.append(text_of(name));
        return py::object(std::move(names));
    });
    def_static(cls, "from_json", {{"json"}}, "Deserialize from JSON string",
               [make](const BoundArguments& arguments) -> py::object {
                   const std::string text = to_string(arguments[0], "json");
                   auto theme = RuntimeTheme::from_json(text);
                   // Unparsable JSON gives None here, whereas restoring a pickle with bad JSON
                   // raises ValueError.
                   if (!theme) return py::none();
                   return make(std::move(*theme));
               });
    def_method(cls, "to_json", {}, "Serialize to JSON string", [](RuntimeThemeObject& self, const BoundArguments&) {
        // The shared borrow covers serialization, so it cannot overlap a setter's exclusive
        // borrow.
        SharedBorrow borrow(self.borrow);
        return py::object(py::str(self.theme.to_json()));
    });
    def_method(cls, "to_json_pretty", {}, "Serialize to pretty JSON string",
               [](RuntimeThemeObject& self, const BoundArguments&) {
                   SharedBorrow borrow(self.borrow);
                   return py::object(py::str(self.theme.to_json_pretty()));
               });

    cls.def(py::pickle(
        [](RuntimeThemeObject& self) {
            SharedBorrow borrow(self.borrow);
            // The pickled state is the compact JSON text, which the restore step parses again.
            return py::make_tuple(py::str(self.theme.to_json()));
        },
        [](const py::tuple& state) {
            auto theme = RuntimeTheme::from_json(to_string(state_tuple(state, 1, "RuntimeTheme")[0], "state"));
            if (!theme) throw py::value_error("bad saved state of RuntimeTheme");
            return RuntimeThemeObject{std::move(*theme), {}};
        }));

    // Read-write properties; deleting one is refused.
    const py::object property = py::reinterpret_borrow<py::object>(reinterpret_cast<PyObject*>(&PyProperty_Type));
    // Used as the fdel of every property, so del theme.accent raises AttributeError with this
    // message.
    const py::cpp_function refuse_delete([](py::handle) {
        PyErr_SetString(PyExc_AttributeError, "can't delete attribute");
        throw py::error_already_set();
    });
    for_each_shown_field([&](const char* name, const char* argument, auto field) {
        py::cpp_function getter([field](RuntimeThemeObject& self) {
            SharedBorrow borrow(self.borrow);
            // The field is returned as a new Python str, not as a view into the theme.
            return text_of(field(self.theme));
        });
        py::cpp_function setter([field, argument](RuntimeThemeObject& self, py::handle value) {
            ExclusiveBorrow borrow(self.borrow);
            // The exclusive borrow is taken before the value is converted. A non-text value for
            // accent is reported as a bad "color" argument.
            field(self.theme) = to_string(value, argument);
        });
        // The builtin property type is called directly so that getter, setter and deleter can all
        // be supplied, with no docstring.
        cls.attr(name) = property(getter, setter, refuse_delete, py::none());
    });
}

}  // namespace mirovak::python
