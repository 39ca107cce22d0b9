// Placeholders for registration functions whose subsystems are still being
// built; each real definition replaces its weak placeholder at link time.

#include "register.hpp"

namespace mirovak::python {

namespace py = pybind11;

__attribute__((weak)) void register_theme(py::module_&) {}
__attribute__((weak)) void register_ui_theme(py::module_&) {}
__attribute__((weak)) void register_runtime_theme(py::module_&) {}
__attribute__((weak)) void register_indicator_methods(py::class_<ChartObject>&) {}

}  // namespace mirovak::python
