// The function version and the value classes Bar, Viewport and ChartConfig.

#include <pybind11/pybind11.h>

#include "binding/arguments.hpp"
#include "binding/borrow.hpp"
#include "binding/saved_state.hpp"
#include "binding/signature.hpp"
#include "mirovak/model/chart.hpp"
#include "mirovak/model/viewport.hpp"
#include "mirovak/render/number_format.hpp"
#include "register.hpp"
#include "value_objects.hpp"

namespace mirovak::python {

namespace py = pybind11;

void register_version(py::module_& module) {
    // Takes no arguments and returns a fixed string.
    def_function(module, "version", {}, nullptr, [](const BoundArguments&) { return py::str("0.1.9"); });
}

void register_bar(py::module_& module) {
    // The "0.0" default appears in the generated signature. The constructor also treats an omitted
    // volume as 0.0.
    const std::vector<Parameter> parameters = {{"timestamp"}, {"open"}, {"high"}, {"low"}, {"close"}, {"volume", "0.0"}};
    auto cls = make_class<BarObject>(module, "Bar", parameters,
                                     "A single OHLCV bar representing one time period of price data.");
    def_constructor(cls, "Bar", parameters, [](const BoundArguments& arguments) {
        Bar bar;
        bar.timestamp = to_i64(arguments[0], "timestamp");
        bar.open = to_f64(arguments[1], "open");
        bar.high = to_f64(arguments[2], "high");
        bar.low = to_f64(arguments[3], "low");
        bar.close = to_f64(arguments[4], "close");
        // given(5) tells an omitted volume apart from one passed explicitly.
        bar.volume = arguments.given(5) ? to_f64(arguments[5], "volume") : 0.0;
        return BarObject{bar};
    });
    // Bar exposes only getters, so its values never change after construction and need no borrow.
    cls.def_property_readonly("timestamp", [](const BarObject& self) { return self.bar.timestamp; });
    cls.def_property_readonly("open", [](const BarObject& self) { return self.bar.open; });
    cls.def_property_readonly("high", [](const BarObject& self) { return self.bar.high; });
    cls.def_property_readonly("low", [](const BarObject& self) { return self.bar.low; });
    cls.def_property_readonly("close", [](const BarObject& self) { return self.bar.close; });
    cls.def_property_readonly("volume", [](const BarObject& self) { return self.bar.volume; });
    def_method(cls, "is_bullish", {}, nullptr,
               [](BarObject& self, const BoundArguments&) { return py::bool_(self.bar.is_bullish()); });
    cls.def(py::pickle(
        [](const BarObject& self) {
            const Bar& bar = self.bar;
            // The state is the six fields in constructor order.
            return py::make_tuple(bar.timestamp, bar.open, bar.high, bar.low, bar.close, bar.volume);
        },
        [](const py::tuple& state) {
            const py::tuple fields = state_tuple(state, 6, "Bar");
            // The six fields are restored in the same order, which must match Bar's member order
            // for this aggregate initialization. state_tuple is given the expected count of six.
            return BarObject{Bar{to_i64(fields[0], "timestamp"), to_f64(fields[1], "open"), to_f64(fields[2], "high"),
                                 to_f64(fields[3], "low"), to_f64(fields[4], "close"), to_f64(fields[5], "volume")}};
        }));
    cls.def("__repr__", [](const BarObject& self) {
        // The timestamp is written as an integer. The prices and volume are written with
        // append_shortest.
        std::string text = "Bar(ts=" + std::to_string(self.bar.timestamp) + ", o=";
        append_shortest(text, self.bar.open);
        text += ", h=";
        append_shortest(text, self.bar.high);
        text += ", l=";
        append_shortest(text, self.bar.low);
        text += ", c=";
        append_shortest(text, self.bar.close);
        text += ", v=";
        append_shortest(text, self.bar.volume);
        text += ")";
        return text;
    });
}

void register_viewport(py::module_& module) {
    const std::vector<Parameter> parameters = {{"width"}, {"height"}};
    auto cls = make_class<ViewportObject>(module, "Viewport", parameters, nullptr);
    def_constructor(cls, "Viewport", parameters, [](const BoundArguments& arguments) {
        const double width = to_f64(arguments[0], "width");
        const double height = to_f64(arguments[1], "height");
        // The constructor goes through Viewport::make instead of assigning the stored fields.
        return ViewportObject{Viewport::make(width, height), {}};
    });
    // Turns a captureless reader into a property getter that holds a SharedBorrow while it reads.
    const auto getter = [](double (*read)(const Viewport&)) {
        return [read](ViewportObject& self) {
            SharedBorrow borrow(self.borrow);
            return read(self.viewport);
        };
    };
    cls.def_property_readonly("chart_width", getter([](const Viewport& v) { return v.chart_width; }));
    cls.def_property_readonly("chart_height", getter([](const Viewport& v) { return v.chart_height; }));
    // bar_width is computed by the viewport, not stored in it.
    cls.def_property_readonly("bar_width", getter([](const Viewport& v) { return v.bar_width(); }));
    cls.def(py::pickle(
        [](ViewportObject& self) {
            SharedBorrow borrow(self.borrow);
            const Viewport& v = self.viewport;
            // All twelve stored fields are saved in one fixed order. The restore step reads them
            // back in the same order: four doubles, the unsigned bar_count, five doubles and two
            // bools.
            return py::make_tuple(v.offset, v.bar_spacing, v.bar_width_ratio, v.chart_width, v.bar_count, v.chart_height,
                                  v.reserved_first, v.reserved_second, v.reserved_third, v.reserved_fourth,
                                  v.reserved_flag_first, v.reserved_flag_second);
        },
        [](const py::tuple& state) {
            const py::tuple fields = state_tuple(state, 12, "Viewport");
            Viewport v;
            // Arrays of field pointers let the loops fill consecutive tuple slots.
            double* numbers[] = {&v.offset, &v.bar_spacing, &v.bar_width_ratio, &v.chart_width};
            for (std::size_t i = 0; i < 4; ++i) *numbers[i] = to_f64(fields[i], "state");
            v.bar_count = to_u64(fields[4], "state");
            double* more[] = {&v.chart_height, &v.reserved_first, &v.reserved_second, &v.reserved_third,
                              &v.reserved_fourth};
            for (std::size_t i = 0; i < 5; ++i) *more[i] = to_f64(fields[5 + i], "state");
            v.reserved_flag_first = to_bool(fields[10], "state");
            v.reserved_flag_second = to_bool(fields[11], "state");
            // The restored viewport keeps the saved fields exactly as they were, without going
            // through Viewport::make.
            return ViewportObject{v, {}};
        }));
    def_method(cls, "set_size", {{"width"}, {"height"}}, nullptr, [](ViewportObject& self, const BoundArguments& arguments) {
        // Each mutating method takes the exclusive borrow before it converts its arguments or
        // changes the viewport.
        ExclusiveBorrow borrow(self.borrow);
        const double width = to_f64(arguments[0], "width");
        const double height = to_f64(arguments[1], "height");
        self.viewport.set_size(width, height);
        return py::none();
    });
    def_method(cls, "set_bar_count", {{"count"}}, nullptr, [](ViewportObject& self, const BoundArguments& arguments) {
        ExclusiveBorrow borrow(self.borrow);
        // Only bar_count is assigned here; no other field is touched.
        self.viewport.bar_count = to_u64(arguments[0], "count");
        return py::none();
    });
    def_method(cls, "scroll_to_end", {}, nullptr, [](ViewportObject& self, const BoundArguments&) {
        ExclusiveBorrow borrow(self.borrow);
        self.viewport.scroll_to_end();
        return py::none();
    });
    def_method(cls, "scroll_to_start", {}, nullptr, [](ViewportObject& self, const BoundArguments&) {
        ExclusiveBorrow borrow(self.borrow);
        self.viewport.scroll_to_start();
        return py::none();
    });
}

void register_chart_config(py::module_& module) {
    auto cls = make_class<ChartConfig>(module, "ChartConfig", {}, nullptr);
    def_constructor(cls, "ChartConfig", {}, [](const BoundArguments&) { return ChartConfig{}; });
    // Only the default configuration exists, so its state is empty.
    cls.def(py::pickle([](const ChartConfig&) { return py::tuple(); },
                       [](const py::tuple& state) {
                           // Checks that the state is an empty tuple; the returned tuple itself is
                           // not used.
                           state_tuple(state, 0, "ChartConfig");
                           return ChartConfig{};
                       }));
}

}  // namespace mirovak::python
