/*
 * Walks a module and its submodules for pybind11 classes and replaces each class's allocation
 * function with a refusal. collect gathers the distinct type objects, skipping modules it has
 * already seen. refuse_uninitialized_instances then gives each class its own refuse instantiation
 * and a name slot with the same index. Once installed, any attempt to allocate raw storage for
 * that class throws TypeError naming it.
 */
#include "binding/uninitialized.hpp"

#include <algorithm>
#include <array>
#include <cstddef>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

namespace mirovak::python {

namespace py = pybind11;

namespace {

// pybind11 keeps one allocation function per class and passes it only the
// size, so each class gets its own instantiation to know whose name to give.
constexpr std::size_t refusal_count = 64;

// Slot i holds the name that refuse<i> reports; allocated once and never freed.
std::array<std::string, refusal_count>& class_names() {
    static auto* names = new std::array<std::string, refusal_count>();
    return *names;
}

// The size is ignored; the function throws before anything is allocated.
template <std::size_t Index>
void* refuse(std::size_t) {
    throw py::type_error(class_names()[Index] +
                         " object is not initialized (it was created by __new__ without __init__)");
}

template <std::size_t... Indices>
constexpr std::array<void* (*)(std::size_t), sizeof...(Indices)> make_refusals(std::index_sequence<Indices...>) {
    return {&refuse<Indices>...};
}

constexpr auto refusals = make_refusals(std::make_index_sequence<refusal_count>());

// seen stops a module that is reachable by more than one path, or through a cycle, from being
// walked twice.
void collect(py::handle scope, std::vector<PyTypeObject*>& types, std::vector<PyObject*>& seen) {
    for (PyObject* visited : seen) {
        if (visited == scope.ptr()) return;
    }
    seen.push_back(scope.ptr());
    const py::dict attributes = py::reinterpret_borrow<py::dict>(PyModule_GetDict(scope.ptr()));
    for (auto item : attributes) {
        py::handle value = item.second;
        if (PyModule_Check(value.ptr())) {
            collect(value, types, seen);
        } else if (PyType_Check(value.ptr())) {
            auto* type = reinterpret_cast<PyTypeObject*>(value.ptr());
            const py::detail::type_info* info = py::detail::get_type_info(type);
            // Python subclasses share their base's record, which is guarded
            // through the base.
            if (info == nullptr || info->type != type) continue;
            // A class bound under two names is guarded only once, so it takes only one refusal
            // slot.
            if (std::find(types.begin(), types.end(), type) == types.end()) types.push_back(type);
        }
    }
}

}  // namespace

void refuse_uninitialized_instances(py::module_& module) {
    std::vector<PyTypeObject*> types;
    std::vector<PyObject*> seen;
    collect(module, types, seen);
    std::size_t next = 0;
    for (PyTypeObject* type : types) {
        py::detail::type_info* info = py::detail::get_type_info(type);
        // Checked before writing; classes handled before the limit was reached keep their refusal.
        if (next == refusal_count) throw std::runtime_error("too many classes to guard against __new__");
        class_names()[next] = py::detail::get_fully_qualified_tp_name(type);
        // The name is stored before the function is installed, so refuse<next> never reports an
        // empty slot.
        info->operator_new = refusals[next++];
    }
}

}  // namespace mirovak::python
