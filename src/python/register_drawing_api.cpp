// Chart methods for drawings as a whole: draw (any registered type by its id,
// with styling options), drawings_json and load_drawings.

#include <pybind11/pybind11.h>

#include <cmath>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "binding/arguments.hpp"
#include "binding/borrow.hpp"
#include "binding/errors.hpp"
#include "binding/signature.hpp"
#include "chart_object.hpp"
#include "mirovak/model/drawings.hpp"
#include "mirovak/primitives/fields/tool_options.hpp"
#include "mirovak/primitives/json_writer.hpp"
#include "register.hpp"

namespace mirovak::python {

namespace py = pybind11;

namespace {

// An option value as JSON: bool, int, float (finite), str, None, and lists,
// tuples and dicts (str keys) of those.
void write_option(JsonWriter& json, py::handle value, std::string_view name) {
    PyObject* object = value.ptr();
    // The checks run in this order for a reason: bool is a subclass of int, so `PyBool_Check` must
    // come before `PyIndex_Check` or True would be written as 1.
    if (object == Py_None) {
        json.null_value();
    } else if (PyBool_Check(object)) {
        json.bool_value(object == Py_True);
    } else if (PyFloat_Check(object)) {
        const double number = PyFloat_AsDouble(object);
        // Example: `width=float('nan')` raises ValueError naming `width`.
        if (!std::isfinite(number)) raise_argument_error(PyExc_ValueError, name, "expected a finite number");
        json.double_value(number);
    } else if (PyIndex_Check(object)) {
        // `PyIndex_Check` also admits any object that defines `__index__`, and `PyNumber_Index`
        // turns it into a plain int before the range conversion.
        const py::int_ integer = py::reinterpret_steal<py::int_>(PyNumber_Index(object));
        if (!integer) throw py::error_already_set();
        // Splitting on the sign sends non-negative values to the unsigned writer and negative ones
        // to the signed writer.
        if (py::int_(0) <= integer) {
            json.uint_value(to_u64(integer, name));
        } else {
            json.int_value(to_i64(integer, name));
        }
    } else if (PyUnicode_Check(object)) {
        json.string_value(to_string(value, name));
    } else if (PyList_Check(object) || PyTuple_Check(object)) {
        json.begin_array();
        // Lists and tuples both become JSON arrays; elements are written recursively and keep the
        // top-level option's name in errors, so a bad nested element still names its option.
        for (py::handle element : value) write_option(json, element, name);
        json.end_array();
    } else if (PyDict_Check(object)) {
        json.begin_object();
        for (auto [key, element] : py::reinterpret_borrow<py::dict>(value)) {
            // Example: `levels={1: 'a'}` raises TypeError, because every dict key must be a str.
            if (!PyUnicode_Check(key.ptr())) raise_argument_error(PyExc_TypeError, name, "dict keys must be str");
            json.key(key.cast<std::string>());
            write_option(json, element, name);
        }
        json.end_object();
    } else {
        // Example: a set or bytes value raises TypeError with its type name.
        raise_argument_error(PyExc_TypeError, name, "unsupported value of type '" + type_name(value) + "'");
    }
}

// `pane` stays unset when None is passed or the keyword is left out; `options` holds every other
// keyword as one serialised object.
struct DrawArguments {
    std::string type_id;
    std::vector<AnchorPoint> points;
    std::optional<std::uint64_t> pane;
    std::string options;  // a JSON object
};

// type_id and points positionally or by keyword, pane and the options by keyword.
DrawArguments draw_arguments(const py::args& args, const py::kwargs& kwargs) {
    // Mirrors Python's own check: `draw('trend_line', pts, 3)` raises TypeError reporting 3 given.
    if (args.size() > 2) {
        PyErr_Format(PyExc_TypeError, "draw() takes at most 2 positional arguments (%zd given)", args.size());
        throw py::error_already_set();
    }
    // Takes the argument from its position when it was passed there, otherwise from its keyword;
    // passing it both ways, or neither way, raises TypeError worded like Python's own messages.
    const auto argument = [&](std::size_t index, const char* name) -> py::handle {
        const bool by_keyword = kwargs.contains(name);
        if (index < args.size()) {
            if (by_keyword) {
                PyErr_Format(PyExc_TypeError, "draw() got multiple values for argument '%s'", name);
                throw py::error_already_set();
            }
            return args[index];
        }
        if (!by_keyword) {
            PyErr_Format(PyExc_TypeError, "draw() missing required argument '%s'", name);
            throw py::error_already_set();
        }
        return kwargs[name];
    };
    DrawArguments result;
    result.type_id = to_string(argument(0, "type_id"), "type_id");
    result.points = to_points(argument(1, "points"), "points");
    std::string options;
    JsonWriter json(options);
    json.begin_object();
    for (auto [key, value] : kwargs) {
        const std::string name = key.cast<std::string>();
        // `type_id` and `points` were already read, positionally or by keyword, so they are
        // skipped here; every other keyword except `pane` becomes an option.
        if (name == "type_id" || name == "points") continue;
        if (name == "pane") {
            if (!value.is_none()) result.pane = to_u64(value, "pane");
            continue;
        }
        json.key(name);
        // Options are written in keyword order, and none is checked against the tool here;
        // `styled_drawing` validates them.
        write_option(json, value, name);
    }
    json.end_object();
    result.options = std::move(options);
    return result;
}

// The drawing, or the error naming the bad type id or option.
PrimitiveConfig styled(DrawArguments& arguments) {
    try {
        return styled_drawing(arguments.type_id, std::move(arguments.points), arguments.options, arguments.pane);
    } catch (const UnknownToolType& error) {
        raise_argument_error(PyExc_ValueError, "type_id", error.what());
    } catch (const ToolOptionError& error) {
        // A BadValue maps to ValueError, and every other kind of ToolOptionError maps to
        // TypeError.
        const bool type_error = error.kind() != ToolOptionError::Kind::BadValue;
        PyErr_SetString(type_error ? PyExc_TypeError : PyExc_ValueError, error.what());
        throw py::error_already_set();
    }
}

std::vector<PrimitiveConfig> read_drawings(const std::string& text) {
    try {
        return read_drawings_json(text);
    } catch (const DrawingsJsonError& error) {
        // A malformed array raises ValueError carrying the parser's message.
        PyErr_SetString(PyExc_ValueError, error.what());
        throw py::error_already_set();
    }
}

// The first line, `$self` then the arguments followed by `--`, is the form CPython reads as the
// text signature, which matters because the module turns off pybind11's generated signatures.
constexpr const char* draw_doc =
    "draw($self, type_id, points, *, pane=None, **options)\n--\n\n"
    "Place a drawing tool of any registered type.\n\n"
    "type_id: the registry type id, e.g. 'trend_line'. points: a list of (bar, price)\n"
    "tuples. pane: None for the price pane, or the index of a separate indicator\n"
    "pane (0 = the first). options: color, width, style ('solid', 'dotted', 'dashed',\n"
    "'largedashed', 'sparsedotted'), text (a label shown at the tool), font_size,\n"
    "fill (a bool switches the tool's own fill; a colour text is the record's fill\n"
    "colour), levels (ratios, or dicts with ratio, color, visible) and the tool's own\n"
    "fields under their JSON names (e.g. extend, fill_opacity, show_labels, rows,\n"
    "std_dev_mult, event_type). An unknown option lists the valid ones.";

}  // namespace

void register_drawing_api_methods(py::class_<ChartObject>& chart_class) {
    add_native_method(chart_class, "draw", draw_doc,
                      [](PyObject* self, const py::args& args, const py::kwargs& kwargs) -> py::object {
                          // `draw` is registered as a native method taking `*args` and `**kwargs`
                          // because it accepts arbitrary option keywords; `self` arrives as a raw
                          // object and is cast to the ChartObject here.
                          ChartObject& object = py::handle(self).cast<ChartObject&>();
                          return change_chart(
                              object,
                              [&] {
                                  // Argument parsing and option validation both happen in the
                                  // first step, before the builder step touches the chart.
                                  DrawArguments arguments = draw_arguments(args, kwargs);
                                  return styled(arguments);
                              },
                              [](Chart chart, PrimitiveConfig config) {
                                  return std::move(chart).primitive(std::move(config));
                              });
                      });
    def_method(chart_class, "drawings_json", {}, "All drawings as a JSON array of the tools' JSON",
               [](ChartObject& self, const BoundArguments&) {
                   SharedBorrow borrow(self.borrow);
                   // The chart is read under a shared borrow, and a consumed chart raises
                   // InternalFailure.
                   if (!self.slot) throw InternalFailure("Chart already consumed");
                   return py::str(drawings_json(self.slot->primitives));
               });
    def_method(chart_class, "load_drawings", {{"text"}}, "Append the drawings of a JSON array (as drawings_json writes)",
               [](ChartObject& self, const BoundArguments& bound) {
                   return change_chart(
                       self, [&] { return read_drawings(to_string(bound[0], "text")); },
                       [](Chart chart, std::vector<PrimitiveConfig> drawings) {
                           // Drawings are added one at a time in array order; `chart` is
                           // reassigned on each pass because `primitive` is called on the moved
                           // value.
                           for (PrimitiveConfig& drawing : drawings) chart = std::move(chart).primitive(std::move(drawing));
                           return chart;
                       });
               });
}

}  // namespace mirovak::python
