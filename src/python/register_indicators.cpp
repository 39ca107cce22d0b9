// The indicator methods of Chart, one per row of the indicator catalog.

#include <pybind11/pybind11.h>

#include <stdexcept>
#include <vector>

#include "binding/arguments.hpp"
#include "binding/errors.hpp"
#include "binding/signature.hpp"
#include "chart_object.hpp"
#include "mirovak/indicators/build.hpp"
#include "mirovak/indicators/catalog.hpp"
#include "register.hpp"

namespace mirovak::python {

namespace py = pybind11;

namespace {

using indicators::IndicatorArgument;
using indicators::IndicatorDefinition;
using indicators::ParameterKind;

// Converts the bound arguments in parameter order; the first failure raises
// an error naming its argument.
std::vector<IndicatorArgument> convert_arguments(const IndicatorDefinition& definition,
                                                 const BoundArguments& bound) {
    std::vector<IndicatorArgument> arguments;
    arguments.reserve(definition.parameters.size());
    for (std::size_t i = 0; i < definition.parameters.size(); ++i) {
        const auto& parameter = definition.parameters[i];
        switch (parameter.kind) {
            case ParameterKind::Integer: arguments.emplace_back(to_u64(bound[i], parameter.name)); break;
            case ParameterKind::Float: arguments.emplace_back(to_f64(bound[i], parameter.name)); break;
            case ParameterKind::Text: arguments.emplace_back(to_string(bound[i], parameter.name)); break;
        }
    }
    return arguments;
}

}  // namespace

void register_indicator_methods(py::class_<ChartObject>& chart_class) {
    for (const IndicatorDefinition& definition : indicators::indicator_catalog()) {
        // The catalog's texts are string literals that live as long as the
        // program, so their data pointers serve as C strings.
        std::vector<Parameter> parameters;
        for (const auto& parameter : definition.parameters) parameters.push_back(Parameter{parameter.name.data()});
        const IndicatorDefinition* row = &definition;
        def_method(chart_class, definition.method.data(), std::move(parameters), definition.docstring.data(),
                   [row](ChartObject& self, const BoundArguments& bound) {
                       // Indicator methods convert before they borrow the chart.
                       std::vector<IndicatorArgument> converted = convert_arguments(*row, bound);
                       return change_chart(
                           self, [&] { return std::move(converted); },
                           [row](Chart chart, std::vector<IndicatorArgument> arguments) {
                               try {
                                   return indicators::add_indicator(std::move(chart), *row, arguments);
                               } catch (const std::logic_error& failure) {
                                   throw InternalFailure(failure.what());
                               }
                           });
                   });
    }
}

}  // namespace mirovak::python
