#pragma once
// Instances made by `Cls.__new__(Cls)` (or by anything else that skips
// __init__) carry no C++ value. pybind11 would allocate raw, unconstructed
// storage for them the first time they are cast to a reference, and methods,
// properties and argument conversion would then read garbage. After the module
// has registered its classes, every pybind11 class found in it refuses that
// allocation instead: any use of such an instance raises TypeError naming the
// class. Construction (__init__, copying, unpickling) never takes that path.

#include <pybind11/pybind11.h>

namespace mirovak::python {

// Installs the refusal on every pybind11 class reachable from `module`'s
// attributes (submodules included). Call once, after all registration.
void refuse_uninitialized_instances(pybind11::module_& module);

}  // namespace mirovak::python
