#pragma once
// Exceptions of the binding layer.

#include <pybind11/pybind11.h>

#include <stdexcept>
#include <string>
#include <string_view>

namespace mirovak::python {

// An internal failure of a method ("Chart already consumed" is the one that
// matters). It reaches Python as an exception class derived directly from
// BaseException, so a handler for Exception does not swallow it.
class InternalFailure : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Creates the Python class for InternalFailure and installs the translator.
// The class is deliberately not an attribute of the module.
void register_internal_failure(pybind11::module_& module);

// Sets the pending Python exception to an internal failure with `message`.
void raise_internal_failure(const char* message);

// Raises TypeError (or `type`) with "argument 'NAME': MESSAGE".
[[noreturn]] void raise_argument_error(PyObject* type, std::string_view argument, std::string_view message);

// The type name of a Python object, for messages.
std::string type_name(pybind11::handle object);

}  // namespace mirovak::python
