/*
 * Maps C++ failures to Python exceptions. register_internal_failure creates the InternalFailure
 * exception type once and installs a translator that turns a thrown InternalFailure into that
 * Python exception. raise_argument_error sets the given exception type with the argument's name in
 * the message, then throws error_already_set, which pybind11 passes on unchanged.
 */
#include "binding/errors.hpp"

namespace mirovak::python {

namespace py = pybind11;

namespace {
PyObject* internal_failure_type = nullptr;
}  // namespace

void raise_internal_failure(const char* message) {
    // Before registration has run, SystemError is used in its place.
    PyErr_SetString(internal_failure_type ? internal_failure_type : PyExc_SystemError, message);
}

void register_internal_failure(py::module_& module) {
    (void)module;
    if (internal_failure_type == nullptr) {
        // Because the type derives from BaseException rather than Exception, a plain "except
        // Exception" does not catch it.
        internal_failure_type = PyErr_NewExceptionWithDoc(
            "mirovak_canvas.InternalFailure", "An internal failure of the chart library.", PyExc_BaseException, nullptr);
        if (internal_failure_type == nullptr) throw py::error_already_set();
    }
    py::register_exception_translator([](std::exception_ptr pointer) {
        try {
            // Any other exception type is not caught here and leaves the translator, so pybind11
            // passes it to its other translators.
            if (pointer) std::rethrow_exception(pointer);
        } catch (const InternalFailure& failure) {
            raise_internal_failure(failure.what());
        }
    });
}

[[noreturn]] void raise_argument_error(PyObject* type, std::string_view argument, std::string_view message) {
    std::string text = "argument '";
    text.append(argument);
    text.append("': ");
    text.append(message);
    PyErr_SetString(type, text.c_str());
    throw py::error_already_set();
}

std::string type_name(py::handle object) {
    return Py_TYPE(object.ptr())->tp_name;
}

}  // namespace mirovak::python
