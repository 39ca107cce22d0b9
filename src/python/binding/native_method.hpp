#pragma once
// Functions and methods as the interpreter's own kinds of object: methods are
// method descriptors and functions are built-in functions without a bound
// receiver. That is what lets the interpreter read "$self" in a text signature
// the way it does for built-in types (inspect.signature shows "(self, /, ...)"
// on the class and drops self on instances). Each callable is a C++ closure
// reached through one of a fixed pool of trampolines.

#include <pybind11/pybind11.h>

#include <functional>
#include <string>

namespace mirovak::python {

// Receives the receiver (null for functions and static methods) and the call's
// arguments; returns the result or raises through a C++ exception.
using NativeBody = std::function<pybind11::object(PyObject* self, const pybind11::args&, const pybind11::kwargs&)>;

// A method descriptor on `type`.
void add_native_method(pybind11::handle type, const char* name, std::string doc, NativeBody body);
// A static method on `type`.
void add_native_static_method(pybind11::handle type, const char* name, std::string doc, NativeBody body);
// A function of `module`.
void add_native_function(pybind11::module_& module, const char* name, std::string doc, NativeBody body);

}  // namespace mirovak::python
