#pragma once
// Registration functions, one per subsystem, called by the module in the
// order of its contents.

#include <pybind11/pybind11.h>

#include "chart_object.hpp"

namespace mirovak::python {

void register_version(pybind11::module_& module);
void register_bar(pybind11::module_& module);
void register_chart(pybind11::module_& module);
void register_viewport(pybind11::module_& module);
void register_theme(pybind11::module_& module);
void register_ui_theme(pybind11::module_& module);
void register_runtime_theme(pybind11::module_& module);
void register_chart_config(pybind11::module_& module);
// The submodule mirovak_canvas.indicators.
void register_indicator_functions(pybind11::module_& module);

// Method families of Chart, added by register_chart.
void register_indicator_methods(pybind11::class_<ChartObject>& chart_class);
void register_drawing_tool_methods(pybind11::class_<ChartObject>& chart_class);
void register_indicator_view(pybind11::class_<ChartObject>& chart_class);
void register_chart_state(pybind11::class_<ChartObject>& chart_class);
void register_drawing_api_methods(pybind11::class_<ChartObject>& chart_class);

}  // namespace mirovak::python
