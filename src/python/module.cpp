#include <pybind11/options.h>
#include <pybind11/pybind11.h>

#include "binding/errors.hpp"
#include "binding/uninitialized.hpp"
#include "register.hpp"

PYBIND11_MODULE(mirovak_canvas, module) {
    // Docstrings carry their own text signatures.
    pybind11::options options;
    options.disable_function_signatures();
    options.disable_enum_members_docstring();

    using namespace mirovak::python;
    register_internal_failure(module);
    register_version(module);
    register_bar(module);
    register_chart(module);
    register_viewport(module);
    register_theme(module);
    register_ui_theme(module);
    register_runtime_theme(module);
    register_chart_config(module);
    // Last: it guards every class registered above.
    refuse_uninitialized_instances(module);
}
