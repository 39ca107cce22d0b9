// mirovak_canvas.indicators: one function per computing row of the indicator
// catalog, over numpy arrays, through the same computation the Chart method
// uses.

#include <pybind11/numpy.h>
#include <pybind11/pybind11.h>

#include <cctype>
#include <optional>
#include <string>
#include <vector>

#include "binding/arguments.hpp"
#include "binding/errors.hpp"
#include "binding/signature.hpp"
#include "mirovak/indicators/build.hpp"
#include "mirovak/indicators/catalog.hpp"
#include "register.hpp"

namespace mirovak::python {

namespace py = pybind11;

namespace {

using indicators::ColumnSet;
using indicators::IndicatorArgument;
using indicators::IndicatorDefinition;
using indicators::ParameterKind;

// Pairs a column bit of the catalog's column mask with the Python argument name. The constructor
// filters the table below by each row's mask.
struct ColumnParameter {
    ColumnSet flag;
    const char* name;
};

// Argument order of every function.
constexpr ColumnParameter column_parameters[] = {
    {indicators::column::open, "open"},     {indicators::column::high, "high"},
    {indicators::column::low, "low"},       {indicators::column::close, "close"},
    {indicators::column::volume, "volume"}, {indicators::column::timestamp, "timestamp"},
};

// A vector name as a field name: "%K" -> "k", "+DI" -> "plus_di",
// "Senkou A" -> "senkou_a", "VI-" -> "vi_minus".
std::string field_name(std::string_view vector_name) {
    // Lowercases letters and digits and drops '%'. A '+' or '-' becomes "plus_" or "minus_", and
    // any other character becomes one separator. For example, "VI-" becomes "vi", then
    // "vi_minus_", and the trailing '_' is trimmed to give "vi_minus".
    std::string field;
    // Adds at most one underscore and never one at the start. That is why "+DI" gives "plus_di"
    // rather than "_plus_di", and a run of spaces gives a single '_'.
    auto separate = [&] {
        if (!field.empty() && field.back() != '_') field += '_';
    };
    for (char c : vector_name) {
        if (std::isalnum(static_cast<unsigned char>(c)) != 0) {
            field += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        } else if (c == '+' || c == '-') {
            separate();
            field += c == '+' ? "plus" : "minus";
            field += '_';
        } else if (c != '%') {
            separate();
        }
    }
    while (!field.empty() && field.back() == '_') field.pop_back();
    return field;
}

// "stoch_rsi" -> "StochRsiResult".
std::string result_type_name(std::string_view method) {
    std::string name;
    bool upper = true;
    // Each underscore is dropped and the next character is uppercased, as is the first character.
    // Other characters keep their case, and repeated underscores collapse.
    for (char c : method) {
        if (c == '_') {
            upper = true;
            continue;
        }
        name += upper ? static_cast<char>(std::toupper(static_cast<unsigned char>(c))) : c;
        upper = false;
    }
    return name + "Result";
}

// A numeric column as a contiguous float64 (or int64 for timestamps) array.
// Strings, objects and other non-numeric data are refused rather than parsed.
py::array numeric_column(py::handle object, const char* name, bool integer) {
    py::module_ numpy = py::module_::import("numpy");
    py::object array;
    try {
        // Lists and other array-likes are converted here. A failure inside asarray is reported as
        // a TypeError that names the argument.
        array = numpy.attr("asarray")(object);
    } catch (py::error_already_set&) {
        raise_argument_error(PyExc_TypeError, name, "must be a numeric array, not " + type_name(object));
    }
    // The numpy dtype kind is one character: 'b' bool, 'i' signed, 'u' unsigned, 'f' float.
    // Timestamps accept only integer kinds. Price columns also accept bool and float, while
    // complex, string and object arrays are refused.
    const char kind = py::cast<std::string>(array.attr("dtype").attr("kind"))[0];
    const std::string accepted = integer ? "iu" : "biuf";
    if (accepted.find(kind) == std::string::npos) {
        raise_argument_error(PyExc_TypeError, name,
                             std::string("must be a numeric array") + (integer ? " of integers" : "") +
                                 ", not an array of dtype " + py::cast<std::string>(py::str(array.attr("dtype"))));
    }
    // The dimension check comes after the dtype check, so a two-dimensional string array reports
    // the TypeError, not this ValueError.
    if (py::cast<int>(array.attr("ndim")) != 1) {
        raise_argument_error(PyExc_ValueError, name, "must be one-dimensional");
    }
    // forcecast converts the dtype and layout when needed, so int32 closes arrive as float64.
    // Integer timestamps become int64.
    if (integer) return py::array_t<std::int64_t, py::array::c_style | py::array::forcecast>::ensure(array);
    return py::array_t<double, py::array::c_style | py::array::forcecast>::ensure(array);
}

// Takes ownership of the series without copying it.
py::array_t<double> to_numpy(indicators::Series&& series) {
    // The series is moved to the heap so the returned array can point into its buffer without a
    // copy. The capsule deletes the series once numpy releases the array.
    auto* owned = new indicators::Series(std::move(series));
    py::capsule free_when_done(owned, [](void* pointer) { delete static_cast<indicators::Series*>(pointer); });
    return py::array_t<double>(static_cast<py::ssize_t>(owned->size()), owned->data(), free_when_done);
}

// One instance is made per computing catalog row and captured by value in the registered Python
// function. It keeps a pointer to the row, so the catalog row must outlive the module.
class IndicatorFunction {
public:
    IndicatorFunction(const IndicatorDefinition& definition, py::module_& module) : definition_(&definition) {
        for (const ColumnParameter& column : column_parameters) {
            if ((definition.compute.columns & column.flag) != 0) columns_.push_back(column);
        }
        // Only rows with several vectors get a namedtuple type. Single-vector rows return a bare
        // array. Passing module= gives the type the submodule's name, and the type is also stored
        // on the submodule as an attribute.
        if (definition.vectors.size() > 1) {
            py::list fields;
            for (const auto& vector : definition.vectors) fields.append(field_name(vector.name));
            const std::string type_name = result_type_name(definition.method);
            result_type_ = py::module_::import("collections")
                               .attr("namedtuple")(type_name, fields, py::arg("module") = module.attr("__name__"));
            module.attr(type_name.c_str()) = result_type_;
        }
    }

    // The Python signature lists the needed columns in the fixed table order, then the row's
    // non-text parameters. Text parameters are left out because operator() fills them itself.
    // operator() indexes bound in this same order.
    std::vector<Parameter> parameters() const {
        std::vector<Parameter> parameters;
        for (const ColumnParameter& column : columns_) parameters.push_back(Parameter{column.name});
        for (const auto& parameter : definition_->parameters) {
            if (parameter.kind != ParameterKind::Text) parameters.push_back(Parameter{parameter.name.data()});
        }
        return parameters;
    }

    py::object operator()(const BoundArguments& bound) const {
        // Columns first, then the row's own parameters, each converted in order.
        std::vector<py::array> arrays;
        indicators::PriceColumns prices;
        std::optional<std::size_t> length;
        const char* first_name = nullptr;
        // Slot i of bound is column i, because parameters() put the columns first.
        for (std::size_t i = 0; i < columns_.size(); ++i) {
            const ColumnParameter& column = columns_[i];
            const bool is_time = column.flag == indicators::column::timestamp;
            py::array array = numeric_column(bound[i], column.name, is_time);
            const auto size = static_cast<std::size_t>(array.size());
            // Every column must match the first column's length. For example, high of length 100
            // followed by close of length 99 reports "'close' has length 99, but 'high' has length
            // 100".
            if (length && *length != size) {
                raise_argument_error(PyExc_ValueError, column.name,
                                     "has length " + std::to_string(size) + ", but '" + first_name + "' has length " +
                                         std::to_string(*length));
            }
            length = size;
            if (first_name == nullptr) first_name = column.name;
            if (is_time) {
                prices.timestamps = {static_cast<const std::int64_t*>(array.data()), size};
            } else {
                std::span<const double> view{static_cast<const double*>(array.data()), size};
                switch (column.flag) {
                    case indicators::column::open: prices.opens = view; break;
                    case indicators::column::high: prices.highs = view; break;
                    case indicators::column::low: prices.lows = view; break;
                    case indicators::column::close: prices.closes = view; break;
                    // The only non-timestamp flag left after the four cases above is volume.
                    default: prices.volumes = view; break;
                }
            }
            // Keeping each converted array alive keeps the spans in prices valid until
            // compute_lines returns. This matters most when ensure made a fresh copy.
            arrays.push_back(std::move(array));
        }
        // A row that needs no columns computes with a count of zero.
        prices.count = length.value_or(0);

        std::vector<IndicatorArgument> arguments;
        // Text parameters take no slot in bound, so next advances only for Integer and Float
        // parameters.
        std::size_t next = columns_.size();
        for (const auto& parameter : definition_->parameters) {
            switch (parameter.kind) {
                case ParameterKind::Integer: arguments.emplace_back(to_u64(bound[next++], parameter.name)); break;
                case ParameterKind::Float: arguments.emplace_back(to_f64(bound[next++], parameter.name)); break;
                case ParameterKind::Text: arguments.emplace_back(std::string()); break;  // presentation only
            }
        }

        indicators::Lines lines;
        try {
            // The GIL is released here; the computation reads only the spans and the converted
            // arguments.
            py::gil_scoped_release unlocked;
            lines = indicators::compute_lines(*definition_, prices, arguments);
        } catch (const std::logic_error& failure) {
            throw InternalFailure(failure.what());
        }
        if (!result_type_) return to_numpy(std::move(lines.front()));
        py::tuple values(lines.size());
        for (std::size_t i = 0; i < lines.size(); ++i) values[i] = to_numpy(std::move(lines[i]));
        // The lines fill the namedtuple in vector order, matching the field names built in the
        // constructor.
        return result_type_(*values);
    }

private:
    const IndicatorDefinition* definition_;
    std::vector<ColumnParameter> columns_;
    py::object result_type_;
};

}  // namespace

void register_indicator_functions(py::module_& module) {
    py::module_ submodule = module.def_submodule(
        "indicators", "Indicator computations over price arrays, the same as the Chart indicator methods.");
    // Importable as `mirovak_canvas.indicators` too, like a package's submodule.
    py::module_::import("sys").attr("modules")[submodule.attr("__name__")] = submodule;
    for (const IndicatorDefinition& definition : indicators::indicator_catalog()) {
        // Rows that are not computing get no function here.
        if (!definition.is_computing()) continue;
        IndicatorFunction function(definition, submodule);
        def_function(submodule, definition.method.data(), function.parameters(), definition.docstring.data(),
                     [function](const BoundArguments& bound) { return function(bound); });
    }
}

}  // namespace mirovak::python
