// The class Chart: construction, data, series type, appearance, volume,
// overlay, signals and rendering; then the indicator and drawing-tool
// families.

#include <pybind11/pybind11.h>

#include <array>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "bar_table.hpp"
#include "binding/arguments.hpp"
#include "binding/borrow.hpp"
#include "binding/errors.hpp"
#include "binding/signature.hpp"
#include "chart_object.hpp"
#include "mirovak/model/indicator.hpp"
#include "mirovak/render/chart_renderer.hpp"
#include "python_string_sink.hpp"
#include "register.hpp"
#include "value_objects.hpp"

namespace mirovak::python {

namespace py = pybind11;

namespace {

using ChartClass = py::class_<ChartObject>;

// A method without arguments that applies one builder operation.
template <typename Apply>
void def_operation(ChartClass& cls, const char* name, const char* doc, Apply apply) {
    def_method(cls, name, {}, doc, [apply](ChartObject& self, const BoundArguments&) {
        // Nothing needs converting, so the first step only returns an int that the second step
        // ignores, and `apply` gets just the Chart taken by value and returns the changed one.
        return change_chart(
            self, [] { return 0; }, [apply](Chart chart, int) { return apply(std::move(chart)); });
    });
}

// Volume bars in the lowest fifth of the price pane: a bottom-band indicator
// whose only vector is empty, so the renderer draws the bars' own volumes.
Indicator volume_indicator() {
    Indicator indicator = Indicator::make("volume", "Volume");
    indicator.placement = BottomBandPlacement{0.2};
    indicator.range_mode = AutoRange{};
    // `add_vector` is called on an rvalue, so the indicator moves through the builder step by
    // step, and the single vector gets no values of its own.
    return std::move(indicator).add_vector(IndicatorVector::make("Volume", VectorStyle::histogram()));
}

// "custom_" and the name lower-cased (Python's full Unicode lower-casing),
// every blank replaced by "_". str.lower itself is called, so a str
// subclass's own lower() is not consulted.
std::string overlay_id(py::handle name) {
    // The unbound `str.lower` is fetched from the type object and called with the name, so a str
    // subclass with an overridden `lower` still gets the built-in behaviour.
    const py::object lower = py::reinterpret_borrow<py::object>(reinterpret_cast<PyObject*>(&PyUnicode_Type)).attr("lower");
    // Example: the name "My MA" lowers to "my ma", and the loop below turns "custom_my ma" into
    // "custom_my_ma".
    std::string id = "custom_" + to_string(lower(name), "name");
    // Only the ASCII space byte is replaced, so tabs and other whitespace stay as they are;
    // scanning UTF-8 bytewise is sound because no multibyte sequence contains byte 0x20.
    for (char& c : id) {
        if (c == ' ') c = '_';
    }
    return id;
}

// The converted arguments of `overlay()`, passed by value from the conversion step to the builder
// step.
struct OverlayArguments {
    std::string id;
    std::string name;
    std::vector<double> values;
    std::string color;
};

Indicator overlay_indicator(OverlayArguments arguments) {
    // The line is 1.5 wide in the given colour, and the vector takes the overlay's display name.
    IndicatorVector vector = IndicatorVector::make(arguments.name, VectorStyle::line(std::move(arguments.color), 1.5));
    vector.values = std::move(arguments.values);
    // The name is moved out only here, after the vector above was built from it; doing this move
    // first would leave the vector with an empty name.
    Indicator indicator = Indicator::make(std::move(arguments.id), std::move(arguments.name));
    indicator.placement = OverlayPlacement{};
    indicator.range_mode = AutoRange{};
    return std::move(indicator).add_vector(std::move(vector));
}

// One row for each fixed-kind signal method: its Python name, its docstring and the SignalKind it
// records.
struct SignalMethod {
    const char* name;
    const char* doc;
    SignalKind kind;
};

// Each of the six rows becomes one method with the same parameters, `bar_index`, `price` and
// `label=None`, and differs from the others only in kind.
constexpr std::array<SignalMethod, 6> signal_methods{{
    {"buy_signal", "Buy signal", SignalKind::Buy},
    {"sell_signal", "Sell signal", SignalKind::Sell},
    {"entry_signal", "Entry signal", SignalKind::Entry},
    {"exit_signal", "Exit signal", SignalKind::Exit},
    {"take_profit_signal", "Take profit signal", SignalKind::TakeProfit},
    {"stop_loss_signal", "Stop loss signal", SignalKind::StopLoss},
}};

SignalConfig make_signal(SignalKind kind, std::uint64_t bar_index, double price, std::optional<std::string> label) {
    SignalConfig signal = SignalConfig::make(kind, bar_index, price);
    // A missing label leaves the signal unlabelled; otherwise `with_label` attaches the text.
    if (label) return std::move(signal).with_label(std::move(*label));
    return signal;
}

void register_signal_methods(ChartClass& cls) {
    for (const SignalMethod& method : signal_methods) {
        // The kind is copied into the lambda so each registered method keeps its own row's kind.
        const SignalKind kind = method.kind;
        def_method(cls, method.name, {{"bar_index"}, {"price"}, {"label", "None"}}, method.doc,
                   [kind](ChartObject& self, const BoundArguments& bound) {
                       return change_chart(
                           self,
                           [&] {
                               // Arguments are converted in parameter order, so a bad `bar_index`
                               // raises before `price` or `label` is looked at.
                               const std::uint64_t bar_index = to_u64(bound[0], "bar_index");
                               const double price = to_f64(bound[1], "price");
                               // The default None of `label` becomes an empty optional, which
                               // gives an unlabelled signal.
                               return make_signal(kind, bar_index, price, to_optional_string(bound[2], "label"));
                           },
                           [](Chart chart, SignalConfig signal) { return std::move(chart).signal(std::move(signal)); });
                   });
    }
    // Unlike the table rows, `label` is required here, goes through `to_string` rather than the
    // optional conversion, and the kind is always Custom, so every custom signal is labelled.
    def_method(cls, "custom_signal", {{"bar_index"}, {"price"}, {"label"}}, "Custom signal",
               [](ChartObject& self, const BoundArguments& bound) {
                   return change_chart(
                       self,
                       [&] {
                           const std::uint64_t bar_index = to_u64(bound[0], "bar_index");
                           const double price = to_f64(bound[1], "price");
                           return make_signal(SignalKind::Custom, bar_index, price, to_string(bound[2], "label"));
                       },
                       [](Chart chart, SignalConfig signal) { return std::move(chart).signal(std::move(signal)); });
               });
}

void register_core_methods(ChartClass& cls) {
    def_method(cls, "bars", {{"bars"}}, "Set OHLCV bar data", [](ChartObject& self, const BoundArguments& bound) {
        // The whole sequence is converted to Bar values in the first step, so the builder step
        // only ever receives a fully converted vector.
        return change_chart(
            self, [&] { return to_bars(bound[0], "bars"); },
            [](Chart chart, std::vector<Bar> bars) { return std::move(chart).with_bars(std::move(bars)); });
    });
    def_operation(cls, "candlesticks", "Candlestick chart (default)",
                  [](Chart chart) { return std::move(chart).candlesticks(); });
    def_operation(cls, "line", "Line chart (close prices)", [](Chart chart) { return std::move(chart).line(); });
    def_operation(cls, "area", "Area chart (filled)", [](Chart chart) { return std::move(chart).area(); });
    def_method(cls, "colors", {{"up"}, {"down"}}, "Set up/down colors", [](ChartObject& self, const BoundArguments& bound) {
        return change_chart(
            self,
            [&] {
                // `up` is converted into a named local first because C++ leaves the order of
                // constructor arguments unspecified; this keeps the error for a bad `up` ahead of
                // one for a bad `down`.
                std::string up = to_string(bound[0], "up");
                return std::pair(std::move(up), to_string(bound[1], "down"));
            },
            [](Chart chart, std::pair<std::string, std::string> colors) {
                return std::move(chart).colors(std::move(colors.first), std::move(colors.second));
            });
    });
    def_method(cls, "background", {{"color"}}, "Set background color", [](ChartObject& self, const BoundArguments& bound) {
        return change_chart(
            self, [&] { return to_string(bound[0], "color"); },
            [](Chart chart, std::string color) { return std::move(chart).background(std::move(color)); });
    });
    def_method(cls, "grid", {{"show"}}, "Enable/disable grid", [](ChartObject& self, const BoundArguments& bound) {
        return change_chart(
            self, [&] { return to_bool(bound[0], "show"); }, [](Chart chart, bool show) { return std::move(chart).grid(show); });
    });
    def_method(cls, "legend", {{"show"}}, "Show/hide each indicator's name and last values in its pane",
               [](ChartObject& self, const BoundArguments& bound) {
                   return change_chart(
                       self, [&] { return to_bool(bound[0], "show"); },
                       [](Chart chart, bool show) { return std::move(chart).legend(show); });
               });
    def_method(cls, "dpr", {{"dpr"}}, "Set device pixel ratio for high-DPI displays",
               [](ChartObject& self, const BoundArguments& bound) {
                   // No range is checked here: any value `to_f64` accepts goes straight to
                   // `with_dpr`.
                   return change_chart(
                       self, [&] { return to_f64(bound[0], "dpr"); },
                       [](Chart chart, double dpr) { return std::move(chart).with_dpr(dpr); });
               });
    def_operation(cls, "dark_theme", "Apply dark theme", [](Chart chart) {
        // Each theme preset is two builder calls, background and then up/down colours, and both
        // presets use the same up/down pair, so only the background differs.
        return std::move(chart).background("#131722").colors("#26a69a", "#ef5350");
    });
    def_operation(cls, "light_theme", "Apply light theme", [](Chart chart) {
        return std::move(chart).background("#ffffff").colors("#26a69a", "#ef5350");
    });
    def_operation(cls, "volume", "Volume (subpane)",
                  [](Chart chart) { return std::move(chart).indicator(volume_indicator()); });
    def_method(cls, "overlay", {{"name"}, {"values"}, {"color"}}, "Custom overlay with pre-calculated values",
               [](ChartObject& self, const BoundArguments& bound) {
                   return change_chart(
                       self,
                       [&] {
                           OverlayArguments arguments;
                           arguments.name = to_string(bound[0], "name");
                           // `name` and `id` both come from `bound[0]`; `to_string` above checks
                           // it first, so a non-str name fails with the name error before
                           // `overlay_id` calls `str.lower`.
                           arguments.id = overlay_id(bound[0]);
                           arguments.values = to_values(bound[1], "values");
                           arguments.color = to_string(bound[2], "color");
                           return arguments;
                       },
                       [](Chart chart, OverlayArguments arguments) {
                           return std::move(chart).indicator(overlay_indicator(std::move(arguments)));
                       });
               });
    register_signal_methods(cls);
    // What the chart holds, for the interpreter and debuggers.
    cls.def("__repr__", [](ChartObject& self) {
        // The shared borrow is taken before the slot is checked, so the chart cannot be consumed
        // or changed while the text is built.
        SharedBorrow borrow(self.borrow);
        // A consumed object still has a repr instead of raising.
        if (!self.slot) return std::string("<mirovak_canvas.Chart (consumed)>");
        const Chart& chart = *self.slot;
        const auto count = [](std::size_t n, const char* what) {
            // Example: 1 bar gives "1 bar" and 0 drawings gives "0 drawings".
            return std::to_string(n) + " " + what + (n == 1 ? "" : "s");
        };
        // Example: an 800x600 chart with 3 bars, 1 indicator, no drawings and 2 signals gives
        // "<mirovak_canvas.Chart 800x600: 3 bars, 1 indicator, 0 drawings, 2 signals>".
        return "<mirovak_canvas.Chart " + std::to_string(chart.width) + "x" + std::to_string(chart.height) + ": " +
               count(chart.bars.size(), "bar") + ", " + count(chart.indicators.size(), "indicator") + ", " +
               count(chart.primitives.size(), "drawing") + ", " + count(chart.signals.size(), "signal") + ">";
    });
    // Rendering borrows the chart shared and lets other threads run meanwhile:
    // a changing call on the same object then meets the borrow, and renders
    // of charts in several threads run in parallel.
    def_method(cls, "render_svg", {}, "Render chart to SVG string", [](ChartObject& self, const BoundArguments&) {
        SharedBorrow borrow(self.borrow);
        // A consumed chart renders as an empty str rather than raising.
        if (!self.slot) return py::str("");
        // Written straight into the Python string: the document exists once.
        PythonStringSink document(ChartRenderer::expected_size(*self.slot));
        {
            // The lock is released only around the render itself: the sink is created and finished
            // while the lock is held, and its `grow` takes the lock back just to resize.
            py::gil_scoped_release release;
            ChartRenderer::render_svg(*self.slot, document);
        }
        // `finish` needs the interpreter lock, so it runs after the release scope ends; the shared
        // borrow is still held until the method returns.
        return document.finish();
    });
}

}  // namespace

void register_chart(py::module_& module) {
    const std::vector<Parameter> parameters = {{"width"}, {"height"}};
    auto cls = make_class<ChartObject>(module, "Chart", parameters,
                                       "High-level chart builder for creating financial charts.");
    def_constructor(cls, "Chart", parameters, [](const BoundArguments& bound) {
        const std::uint32_t width = to_u32(bound[0], "width");
        const std::uint32_t height = to_u32(bound[1], "height");
        // Both sizes are converted to u32 before the chart is made, and the object's second member
        // starts value-initialized.
        return ChartObject{Chart::make(width, height), {}};
    });
    // Core methods are added first, then the families defined with the other registration
    // functions; `register_chart_state` comes last and adds pickling and copying.
    register_core_methods(cls);
    register_indicator_methods(cls);
    register_indicator_view(cls);
    register_drawing_tool_methods(cls);
    register_drawing_api_methods(cls);
    register_chart_state(cls);
}

}  // namespace mirovak::python
