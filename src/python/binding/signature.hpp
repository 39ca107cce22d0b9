#pragma once
// Docstrings with real text signatures, and the definition helpers every
// function, method, static method and constructor is registered through.
// With pybind11's generated signatures turned off, a docstring of the form
// "name(signature)\n--\n\ntext" gives the interpreter both __text_signature__
// and __doc__.

#include <pybind11/pybind11.h>

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "binding/arguments.hpp"
#include "binding/native_method.hpp"

namespace mirovak::python {

enum class Receiver { None, Self };

// "name($self, a, b=None)" without receiver "$self" for Receiver::None.
std::string text_signature(std::string_view name, const std::vector<Parameter>& parameters, Receiver receiver);

// Signature line, "--" and the docstring (which may be null).
std::string docstring(std::string_view name, const std::vector<Parameter>& parameters, Receiver receiver,
                      const char* doc);

// The class docstring carries the constructor's signature under the class name.
std::string class_docstring(std::string_view class_name, const std::vector<Parameter>& parameters, const char* doc);

// A class whose docstring carries its constructor's text signature; without a
// docstring __doc__ is None.
template <typename Object>
pybind11::class_<Object> make_class(pybind11::module_& module, const char* name, const std::vector<Parameter>& parameters,
                                    const char* doc) {
    const std::string documentation = class_docstring(name, parameters, doc);
    pybind11::class_<Object> cls(module, name, documentation.c_str());
    if (doc == nullptr) cls.attr("__doc__") = pybind11::none();
    return cls;
}

// Defines `name` on `cls` as a method descriptor; `body(Object&, const
// BoundArguments&)` returns the result. Arguments are only bound here: the body
// borrows its object and then converts them, so conversion that re-enters the
// object meets the borrow.
template <typename Object, typename Body>
void def_method(pybind11::class_<Object>& cls, const char* name, std::vector<Parameter> parameters, const char* doc,
                Body body) {
    std::string documentation = docstring(name, parameters, Receiver::Self, doc);
    add_native_method(cls, name, std::move(documentation),
                      [name, parameters = std::move(parameters), body = std::move(body)](
                          PyObject* self, const pybind11::args& args, const pybind11::kwargs& kwargs) {
                          Object& object = pybind11::handle(self).cast<Object&>();
                          return pybind11::object(body(object, bind_arguments(name, parameters, args, kwargs)));
                      });
}

// `body(const BoundArguments&)` returns the result.
template <typename Object, typename Body>
void def_static(pybind11::class_<Object>& cls, const char* name, std::vector<Parameter> parameters, const char* doc,
                Body body) {
    std::string documentation = docstring(name, parameters, Receiver::None, doc);
    add_native_static_method(cls, name, std::move(documentation),
                             [name, parameters = std::move(parameters), body = std::move(body)](
                                 PyObject*, const pybind11::args& args, const pybind11::kwargs& kwargs) {
                                 return pybind11::object(body(bind_arguments(name, parameters, args, kwargs)));
                             });
}

template <typename Body>
void def_function(pybind11::module_& module, const char* name, std::vector<Parameter> parameters, const char* doc,
                  Body body) {
    std::string documentation = docstring(name, parameters, Receiver::None, doc);
    add_native_function(module, name, std::move(documentation),
                        [name, parameters = std::move(parameters), body = std::move(body)](
                            PyObject*, const pybind11::args& args, const pybind11::kwargs& kwargs) {
                            return pybind11::object(body(bind_arguments(name, parameters, args, kwargs)));
                        });
}

// The constructor stays pybind11's own (it manages the instance's storage).
// pybind11 functions carry a bound receiver of their own, so "$self" would be
// read as already bound; a plain "self" keeps inspect.signature(cls) right.
// `make(const BoundArguments&)` returns the new Object by value.
template <typename Object, typename Make>
void def_constructor(pybind11::class_<Object>& cls, const char* class_name, std::vector<Parameter> parameters,
                     Make make) {
    std::vector<Parameter> with_self = parameters;
    with_self.insert(with_self.begin(), Parameter{"self"});
    const std::string documentation = docstring("__init__", with_self, Receiver::None, nullptr);
    cls.def(pybind11::init([class_name, parameters = std::move(parameters), make = std::move(make)](
                               const pybind11::args& args, const pybind11::kwargs& kwargs) {
                return make(bind_arguments(class_name, parameters, args, kwargs));
            }),
            documentation.c_str());
}

}  // namespace mirovak::python
