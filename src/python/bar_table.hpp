#pragma once
// Bars and value series taken from Python: a list of Bar element by element,
// and tables or arrays (pandas, polars, numpy) as whole columns through the
// buffer protocol.

#include <pybind11/pybind11.h>

#include <string_view>
#include <vector>

#include "mirovak/model/bar.hpp"

namespace mirovak::python {

// The bars of a sequence of Bar, or of a table of bars (its columns named
// in the errors). Raises without side effects.
std::vector<Bar> to_bars(pybind11::handle object, std::string_view name);

// The values of a sequence of numbers, a numpy array or a pandas/polars Series.
std::vector<double> to_values(pybind11::handle object, std::string_view name);

}  // namespace mirovak::python
