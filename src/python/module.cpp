#include <pybind11/options.h>
#include <pybind11/pybind11.h>

#include "binding/errors.hpp"
#include "binding/uninitialized.hpp"
#include "register.hpp"

// The extension is mirovak_canvas._native, re-exported by the package's
// __init__.py. While it registers, the module calls itself mirovak_canvas, so
// classes, functions and submodules carry the public module name (__module__,
// pickling, messages) exactly as when the extension was the package itself.
PYBIND11_MODULE(_native, module) {
    const pybind11::object import_name = module.attr("__name__");
    module.attr("__name__") = "mirovak_canvas";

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
    register_indicator_functions(module);
    // Last: it guards every class registered above.
    refuse_uninitialized_instances(module);
    module.attr("__name__") = import_name;
}
