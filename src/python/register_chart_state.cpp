// Pickling and copying of Chart. The saved state is the chart's bytes
// (everything but the drawing tools) and the drawing tools' JSON (None when
// there are none).

#include <pybind11/pybind11.h>

#include <stdexcept>
#include <string>

#include "binding/arguments.hpp"
#include "binding/borrow.hpp"
#include "binding/saved_state.hpp"
#include "chart_object.hpp"
#include "mirovak/model/chart_state.hpp"
#include "mirovak/model/drawings.hpp"
#include "register.hpp"

namespace mirovak::python {

namespace py = pybind11;

namespace {

// Every state operation reaches the chart through this function, so a consumed object raises
// InternalFailure instead of dereferencing an empty slot.
const Chart& chart_of(const ChartObject& self) {
    if (!self.slot) throw InternalFailure("Chart already consumed");
    return *self.slot;
}

py::tuple save_state(ChartObject& self) {
    SharedBorrow borrow(self.borrow);
    const Chart& chart = chart_of(self);
    std::string state;
    std::string drawings;
    {
        // Serialisation runs without the interpreter lock while the shared borrow keeps the chart
        // in place.
        py::gil_scoped_release release;
        state = save_chart_state(chart);
        // With no drawing tools, `drawings` stays empty and is saved as None.
        if (!chart.primitives.empty()) drawings = drawings_json(chart.primitives);
    }
    return py::make_tuple(py::bytes(state), drawings.empty() ? py::object(py::none()) : py::object(py::str(drawings)));
}

ChartObject load_state(const py::tuple& state) {
    const py::tuple fields = state_tuple(state, 2, "Chart");
    // Only bytes followed by None or a str is accepted; anything else, such as a str first field,
    // is a ValueError.
    if (!PyBytes_Check(fields[0].ptr()) || !(fields[1].is_none() || PyUnicode_Check(fields[1].ptr()))) {
        throw py::value_error("bad saved state of Chart");
    }
    const std::string_view bytes = fields[0].cast<std::string_view>();
    // An empty drawings string is handled like None, so the primitives stay as they were loaded.
    const std::string drawings = fields[1].is_none() ? std::string() : to_string(fields[1], "state");
    try {
        Chart chart = load_chart_state(bytes);
        if (!drawings.empty()) chart.primitives = read_drawings_json(drawings);
        return ChartObject{std::move(chart), {}};
    } catch (const std::invalid_argument& failure) {
        throw py::value_error(failure.what());
    }
}

ChartObject copy_of(ChartObject& self) {
    SharedBorrow borrow(self.borrow);
    // Both copy and deepcopy build a new object from the chart value with a fresh second member;
    // deepcopy ignores `memo`.
    return ChartObject{chart_of(self), {}};
}

}  // namespace

void register_chart_state(py::class_<ChartObject>& chart_class) {
    chart_class.def(py::pickle(&save_state, &load_state));
    chart_class.def("__copy__", &copy_of);
    chart_class.def("__deepcopy__", [](ChartObject& self, py::handle) { return copy_of(self); }, py::arg("memo") = py::none());
}

}  // namespace mirovak::python
