#pragma once
// Pickling support shared by the classes: the saved state of an object is a
// tuple of plain values, checked before anything is built from it.

#include <pybind11/pybind11.h>

#include <cstddef>
#include <string>

namespace mirovak::python {

// The state as a tuple of exactly `size` items; anything else raises
// ValueError naming the class.
inline pybind11::tuple state_tuple(pybind11::handle state, std::size_t size, const char* class_name) {
    if (!PyTuple_Check(state.ptr()) || static_cast<std::size_t>(PyTuple_GET_SIZE(state.ptr())) != size) {
        throw pybind11::value_error(std::string("bad saved state of ") + class_name);
    }
    return pybind11::reinterpret_borrow<pybind11::tuple>(state);
}

}  // namespace mirovak::python
