/*
 * Registers C++ closures as the interpreter's own native callables: method descriptors, static
 * methods and module functions. define stores each closure, its docstring and a PyMethodDef in a
 * deque that lives for the whole process. It points the definition at the trampoline with the same
 * index. When Python calls it, that trampoline passes its index to call, which looks up the
 * closure, runs it and turns any C++ exception into a pending Python exception with a null result.
 * The add_* functions build the Python object from the definition and set it as an attribute.
 * Entries are never removed, so an index stays valid.
 */
#include "binding/native_method.hpp"

#include <array>
#include <deque>
#include <new>
#include <utility>

#include "binding/errors.hpp"

namespace mirovak::python {

namespace py = pybind11;

namespace {

// Enough for every method of the module with room to grow; registration fails
// loudly when it runs out.
constexpr std::size_t trampoline_count = 512;

// doc owns the text that definition.ml_doc points into, so the entry must stay in place while the
// definition is in use.
struct NativeCallable {
    NativeBody body;
    std::string doc;
    PyMethodDef definition{};
};

// Entries are created once at import and live as long as the process (the
// interpreter keeps pointers to their PyMethodDef); a deque never moves them.
std::deque<NativeCallable>& callables() {
    // Allocated with new and never deleted, so no static destructor ever runs on the entries at
    // process exit.
    static auto* entries = new std::deque<NativeCallable>();
    return *entries;
}

// index equals the entry's position in callables(). kwargs is null when the call passes no
// keywords and then becomes an empty dict. release hands the new reference to the interpreter.
PyObject* call(std::size_t index, PyObject* self, PyObject* args, PyObject* kwargs) {
    try {
        const py::args positional = py::reinterpret_borrow<py::args>(args);
        const py::kwargs keywords = kwargs ? py::reinterpret_borrow<py::kwargs>(kwargs) : py::kwargs();
        return callables()[index].body(self, positional, keywords).release().ptr();
    } catch (py::error_already_set& error) {
        error.restore();
    } catch (const py::builtin_exception& error) {
        error.set_error();
    } catch (const std::bad_alloc&) {
        PyErr_NoMemory();
    } catch (const std::exception& error) {
        // InternalFailure, and anything unexpected, reaches Python as the
        // internal-failure exception carrying its message.
        raise_internal_failure(error.what());
    }
    // A null result with an exception pending is how a C function reports a raise to the
    // interpreter.
    return nullptr;
}

// Each instantiation is a separate C function with its index fixed at compile time, because
// PyMethodDef has no field for per-callable data.
template <std::size_t Index>
PyObject* trampoline(PyObject* self, PyObject* args, PyObject* kwargs) {
    return call(Index, self, args, kwargs);
}

template <std::size_t... Indices>
constexpr std::array<PyCFunctionWithKeywords, sizeof...(Indices)> make_trampolines(std::index_sequence<Indices...>) {
    return {&trampoline<Indices>...};
}

// Built at compile time; trampolines[i] always dispatches to callables()[i].
constexpr auto trampolines = make_trampolines(std::make_index_sequence<trampoline_count>());

PyMethodDef* define(const char* name, std::string doc, NativeBody body, int flags) {
    auto& entries = callables();
    // The check runs before emplace_back, so a refused registration leaves the deque unchanged and
    // size() still equals the next free index.
    if (entries.size() >= trampoline_count) throw std::runtime_error("too many native methods");
    const std::size_t index = entries.size();
    NativeCallable& entry = entries.emplace_back();
    entry.body = std::move(body);
    entry.doc = std::move(doc);
    entry.definition.ml_name = name;
    // ml_meth is typed PyCFunction; the three-argument trampoline is stored under that type, and
    // METH_KEYWORDS makes the interpreter call it with keywords.
    entry.definition.ml_meth = reinterpret_cast<PyCFunction>(reinterpret_cast<void (*)()>(trampolines[index]));
    // Every caller here passes 0 for flags.
    entry.definition.ml_flags = METH_VARARGS | METH_KEYWORDS | flags;
    entry.definition.ml_doc = entry.doc.c_str();
    return &entry.definition;
}

// value is a new reference from a C API constructor, and null means that constructor failed with
// an exception set. holder releases it on every path, and setting the attribute adds its own
// reference.
void set_attribute(py::handle owner, const char* name, PyObject* value) {
    if (value == nullptr) throw py::error_already_set();
    const py::object holder = py::reinterpret_steal<py::object>(value);
    if (PyObject_SetAttrString(owner.ptr(), name, holder.ptr()) != 0) throw py::error_already_set();
}

}  // namespace

void add_native_method(py::handle type, const char* name, std::string doc, NativeBody body) {
    PyMethodDef* definition = define(name, std::move(doc), std::move(body), 0);
    // The descriptor is tied to the type, so the receiver arrives as self.
    set_attribute(type, name, PyDescr_NewMethod(reinterpret_cast<PyTypeObject*>(type.ptr()), definition));
}

void add_native_static_method(py::handle type, const char* name, std::string doc, NativeBody body) {
    PyMethodDef* definition = define(name, std::move(doc), std::move(body), 0);
    // Null self and module, so the body receives null for self.
    const py::object function = py::reinterpret_steal<py::object>(PyCFunction_NewEx(definition, nullptr, nullptr));
    if (!function) throw py::error_already_set();
    set_attribute(type, name, PyStaticMethod_New(function.ptr()));
}

void add_native_function(py::module_& module, const char* name, std::string doc, NativeBody body) {
    PyMethodDef* definition = define(name, std::move(doc), std::move(body), 0);
    const py::object module_name = module.attr("__name__");
    // The module's __name__ is passed as the function's module.
    set_attribute(module, name, PyCFunction_NewEx(definition, nullptr, module_name.ptr()));
}

}  // namespace mirovak::python
