// The drawing-tool methods of Chart, one per row of the method table.

#include <pybind11/pybind11.h>

#include <utility>
#include <vector>

#include "binding/arguments.hpp"
#include "binding/signature.hpp"
#include "chart_object.hpp"
#include "drawing_tool_methods.hpp"
#include "register.hpp"

namespace mirovak::python {

namespace py = pybind11;

namespace {

// Converts the bound arguments in parameter order; the first failure raises
// an error naming its argument.
std::vector<ToolArgument> convert_arguments(const ToolSignature& signature, const BoundArguments& bound) {
    std::vector<ToolArgument> arguments;
    arguments.reserve(signature.count);
    for (std::size_t i = 0; i < signature.count; ++i) {
        const ToolParameter& parameter = signature.parameters[i];
        switch (parameter.kind) {
            case ToolArgumentKind::Point: arguments.emplace_back(to_point(bound[i], parameter.name)); break;
            case ToolArgumentKind::Points: arguments.emplace_back(to_points(bound[i], parameter.name)); break;
            case ToolArgumentKind::Price:
            case ToolArgumentKind::BarIndex: arguments.emplace_back(to_f64(bound[i], parameter.name)); break;
            case ToolArgumentKind::Content: arguments.emplace_back(to_string(bound[i], parameter.name)); break;
        }
    }
    return arguments;
}

}  // namespace

void register_drawing_tool_methods(py::class_<ChartObject>& chart_class) {
    for (const DrawingToolMethod& method : drawing_tool_methods()) {
        std::vector<Parameter> parameters;
        for (const ToolParameter& parameter : method.signature->list()) parameters.push_back(Parameter{parameter.name});
        const DrawingToolMethod* row = &method;
        // The table's names are string literals, so their data pointers serve
        // as C strings for the whole life of the program.
        def_method(chart_class, method.method.data(), std::move(parameters), method.docstring,
                   [row](ChartObject& self, const BoundArguments& bound) {
                       return change_chart(
                           self, [&] { return convert_arguments(*row->signature, bound); },
                           [row](Chart chart, std::vector<ToolArgument> arguments) {
                               return std::move(chart).primitive(record_drawing(*row, std::move(arguments)));
                           });
                   });
    }
}

}  // namespace mirovak::python
