#pragma once
// A text sink whose storage is a new Python str: the document is written
// straight into the string's own buffer, so a render holds the document once
// instead of a C++ copy and a Python copy.

#include <pybind11/pybind11.h>

#include "mirovak/render/text_sink.hpp"

namespace mirovak::python {

class PythonStringSink final : public TextSink {
public:
    // Needs the interpreter lock; `expected_bytes` is the starting room.
    explicit PythonStringSink(std::size_t expected_bytes);
    ~PythonStringSink() override;

    // The written text as a str: the buffer itself when it is all ASCII
    // (shrunk to size), otherwise decoded from UTF-8 like any C++ string.
    // Needs the interpreter lock; the sink is empty afterwards.
    pybind11::str finish();

private:
    // Runs without the interpreter lock: takes it only to resize the string.
    void grow(std::size_t bytes) override;
    void point_at_string(std::size_t used) noexcept;

    PyObject* string_ = nullptr;
    std::size_t capacity_ = 0;
};

}  // namespace mirovak::python
