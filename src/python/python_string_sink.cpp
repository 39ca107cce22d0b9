#include "python_string_sink.hpp"

#include <algorithm>
#include <new>

namespace mirovak::python {

PythonStringSink::PythonStringSink(std::size_t expected_bytes) : capacity_(std::max<std::size_t>(expected_bytes, 1)) {
    // Maximum character 127: a compact ASCII string whose data is plain bytes.
    string_ = PyUnicode_New(static_cast<Py_ssize_t>(capacity_), 127);
    if (string_ == nullptr) throw pybind11::error_already_set();
    point_at_string(0);
}

PythonStringSink::~PythonStringSink() {
    if (string_ == nullptr) return;
    // Dropped after an error, possibly while another thread holds the lock.
    const PyGILState_STATE state = PyGILState_Ensure();
    Py_DECREF(string_);
    PyGILState_Release(state);
}

void PythonStringSink::point_at_string(std::size_t used) noexcept {
    begin_ = static_cast<char*>(PyUnicode_DATA(string_));
    cursor_ = begin_ + used;
    limit_ = begin_ + capacity_;
}

void PythonStringSink::grow(std::size_t bytes) {
    const std::size_t used = size();
    const std::size_t wanted = std::max(capacity_ * 2, used + bytes);
    const PyGILState_STATE state = PyGILState_Ensure();
    // The string is still private to this sink (one reference, never
    // hashed), so it may be resized in place.
    const bool resized = PyUnicode_Resize(&string_, static_cast<Py_ssize_t>(wanted)) == 0;
    if (!resized) PyErr_Clear();
    PyGILState_Release(state);
    if (!resized) throw std::bad_alloc();
    capacity_ = wanted;
    point_at_string(used);
}

pybind11::str PythonStringSink::finish() {
    const std::size_t used = size();
    if (!ascii()) {
        // Texts brought characters beyond ASCII: the bytes are UTF-8.
        PyObject* decoded = PyUnicode_DecodeUTF8(begin_, static_cast<Py_ssize_t>(used), nullptr);
        if (decoded == nullptr) throw pybind11::error_already_set();
        Py_CLEAR(string_);
        begin_ = cursor_ = limit_ = nullptr;
        return pybind11::reinterpret_steal<pybind11::str>(decoded);
    }
    if (PyUnicode_Resize(&string_, static_cast<Py_ssize_t>(used)) != 0) throw pybind11::error_already_set();
    PyObject* result = string_;
    string_ = nullptr;
    begin_ = cursor_ = limit_ = nullptr;
    return pybind11::reinterpret_steal<pybind11::str>(result);
}

}  // namespace mirovak::python
