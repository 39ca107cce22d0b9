/*
 * Implements the argument binding and converters declared in the header. bind_arguments gives each
 * parameter one slot, fills it from the positional arguments and then from the keywords, and
 * leaves an omitted optional argument as a null handle; the to_* converters then turn each bound
 * handle into a C++ value. Failures raise either py::type_error naming the function or
 * raise_argument_error naming the argument, while errors raised by an object's own __index__,
 * __float__ or __len__ pass through unchanged. fits_in_memory and raise_too_long back
 * reserve_items, so a huge claimed length fails as MemoryError before any allocation.
 */
#include "binding/arguments.hpp"

#include <unistd.h>

#include <algorithm>
#include <limits>

#include "binding/errors.hpp"

namespace mirovak::python {

namespace py = pybind11;

BoundArguments bind_arguments(std::string_view function, std::span<const Parameter> parameters, const py::args& args,
                              const py::kwargs& kwargs) {
    // The function name with "()" appended, such as "plot()", starts every TypeError message so it
    // reads like Python's own.
    const std::string prefix = std::string(function) + "()";
    BoundArguments bound(parameters.size());
    const std::size_t positional = args.size();
    // The count is checked before anything is assigned because values_ has only parameters.size()
    // slots; with 3 parameters and 4 arguments the message is "takes 3 positional arguments but 4
    // were given".
    if (positional > parameters.size()) {
        const std::string message = prefix + " takes " + std::to_string(parameters.size()) +
                                    " positional arguments but " + std::to_string(positional) + " were given";
        throw py::type_error(message);
    }
    // Positional arguments are placed first so the keyword loop below can detect a keyword that
    // repeats one of them.
    for (std::size_t i = 0; i < positional; ++i) bound.values_[i] = args[i];
    for (auto item : kwargs) {
        // The key's own characters; a str subclass's __str__ is not consulted.
        Py_ssize_t key_size = 0;
        // A key that is not a str yields null with no pending error, and a str holding a lone
        // surrogate yields null with a pending error; PyErr_Clear handles both before the
        // TypeError is raised.
        const char* key_data = PyUnicode_Check(item.first.ptr()) ? PyUnicode_AsUTF8AndSize(item.first.ptr(), &key_size) : nullptr;
        if (key_data == nullptr) {
            PyErr_Clear();
            throw py::type_error(prefix + " got an unexpected keyword argument that is not valid UTF-8");
        }
        const std::string_view key(key_data, static_cast<std::size_t>(key_size));
        std::size_t index = 0;
        while (index < parameters.size() && key != parameters[index].name) ++index;
        if (index == parameters.size()) {
            throw py::type_error(prefix + " got an unexpected keyword argument '" + std::string(key) + "'");
        }
        // Keyword keys are unique within the dict, so a slot that is already filled can only hold
        // a positional argument.
        if (bound.values_[index].ptr() != nullptr) {
            throw py::type_error(prefix + " got multiple values for argument '" + std::string(key) + "'");
        }
        bound.values_[index] = item.second;
    }
    std::string missing;
    std::size_t missing_count = 0;
    // Every missing required name is gathered in parameter order so one message lists them all;
    // two missing give "missing 2 required arguments: 'a', 'b'".
    for (std::size_t i = 0; i < parameters.size(); ++i) {
        if (bound.values_[i].ptr() == nullptr && parameters[i].default_text == nullptr) {
            if (missing_count++ > 0) missing += ", ";
            missing += "'" + std::string(parameters[i].name) + "'";
        }
    }
    if (missing_count > 0) {
        throw py::type_error(prefix + " missing " + std::to_string(missing_count) + " required argument" +
                             (missing_count > 1 ? "s" : "") + ": " + missing);
    }
    return bound;
}

namespace {

// Reads any object with an integer index into a Python int, raising a
// TypeError that names the argument when it has none. An error raised by the
// object's own __index__ propagates as it is, as with operator.index(x).
py::object integer_of(py::handle object, std::string_view name) {
    if (!PyIndex_Check(object.ptr())) {
        raise_argument_error(PyExc_TypeError, name,
                             "'" + type_name(object) + "' object cannot be interpreted as an integer");
    }
    PyObject* index = PyNumber_Index(object.ptr());
    if (index == nullptr) throw py::error_already_set();
    // PyNumber_Index returns a new reference, which the py::object takes over and releases.
    return py::reinterpret_steal<py::object>(index);
}

[[noreturn]] void raise_out_of_range(std::string_view name) {
    raise_argument_error(PyExc_OverflowError, name, "out of range integral type conversion attempted");
}

}  // namespace

std::uint64_t to_u64(py::handle object, std::string_view name) {
    const py::object integer = integer_of(object, name);
    int overflow = 0;
    // overflow is -1 below LLONG_MIN and +1 above LLONG_MAX, and it is 0 when signed_value holds
    // the exact value.
    const long long signed_value = PyLong_AsLongLongAndOverflow(integer.ptr(), &overflow);
    if (overflow < 0 || (overflow == 0 && signed_value < 0)) {
        raise_argument_error(PyExc_OverflowError, name, "can't convert negative int to unsigned");
    }
    // This covers every value from 0 to LLONG_MAX; only larger values go on to the unsigned read.
    if (overflow == 0) return static_cast<std::uint64_t>(signed_value);
    // For example 2**63 reads as 9223372036854775808, while anything above 2**64-1 fails with an
    // OverflowError that is cleared and replaced by the one naming the argument.
    const unsigned long long value = PyLong_AsUnsignedLongLong(integer.ptr());
    // -1 here is also the valid result 2**64-1, so only a pending error marks a failure.
    if (value == static_cast<unsigned long long>(-1) && PyErr_Occurred()) {
        PyErr_Clear();
        raise_out_of_range(name);
    }
    return value;
}

std::uint32_t to_u32(py::handle object, std::string_view name) {
    const std::uint64_t value = to_u64(object, name);
    // 2**32 passes to_u64 but is refused here with the same out-of-range OverflowError.
    if (value > std::numeric_limits<std::uint32_t>::max()) raise_out_of_range(name);
    return static_cast<std::uint32_t>(value);
}

std::int64_t to_i64(py::handle object, std::string_view name) {
    const py::object integer = integer_of(object, name);
    int overflow = 0;
    const long long value = PyLong_AsLongLongAndOverflow(integer.ptr(), &overflow);
    if (overflow != 0) raise_out_of_range(name);
    // -1 is a legitimate value, so it counts as a failure only when an error is pending.
    if (value == -1 && PyErr_Occurred()) throw py::error_already_set();
    return value;
}

double to_f64(py::handle object, std::string_view name) {
    PyObject* const value = object.ptr();
    // PyFloat_Check and PyLong_Check accept subclasses too, so a float or int subclass is read
    // directly without calling its __float__.
    if (PyFloat_Check(value)) return PyFloat_AS_DOUBLE(value);
    if (PyLong_Check(value)) {
        // An int beyond the double range, such as 10**400, fails here, and its error is replaced
        // by one that names the argument.
        const double result = PyLong_AsDouble(value);
        if (result == -1.0 && PyErr_Occurred()) {
            PyErr_Clear();
            raise_argument_error(PyExc_OverflowError, name, "int too large to convert to float");
        }
        return result;
    }
    const PyNumberMethods* number = Py_TYPE(value)->tp_as_number;
    // This is the same acceptance test as float(x): the object's type must supply __float__ or
    // __index__.
    if (number == nullptr || (number->nb_float == nullptr && number->nb_index == nullptr)) {
        raise_argument_error(PyExc_TypeError, name, "must be real number, not " + type_name(object));
    }
    // An error raised by the object's own __float__ or __index__ (a borrow
    // error of a call back into the chart among them) propagates as it is,
    // as with float(x).
    const double result = PyFloat_AsDouble(value);
    if (result == -1.0 && PyErr_Occurred()) throw py::error_already_set();
    return result;
}

std::string to_string(py::handle object, std::string_view name) {
    if (!PyUnicode_Check(object.ptr())) {
        raise_argument_error(PyExc_TypeError, name, "'" + type_name(object) + "' object cannot be converted to 'str'");
    }
    Py_ssize_t size = 0;
    // Conversion fails only for a str that cannot be encoded as UTF-8, and the pending
    // UnicodeEncodeError is replaced by a TypeError naming the argument.
    const char* data = PyUnicode_AsUTF8AndSize(object.ptr(), &size);
    if (data == nullptr) {
        PyErr_Clear();
        raise_argument_error(PyExc_TypeError, name, "str is not valid UTF-8 (it holds a lone surrogate)");
    }
    return std::string(data, static_cast<std::size_t>(size));
}

bool to_bool(py::handle object, std::string_view name) {
    if (!PyBool_Check(object.ptr())) {
        raise_argument_error(PyExc_TypeError, name, "'" + type_name(object) + "' object cannot be converted to 'bool'");
    }
    // bool cannot be subclassed, so an object that passes PyBool_Check is either True or False,
    // and comparing identity is enough; the ints 0 and 1 are refused above.
    return object.ptr() == Py_True;
}

std::optional<std::string> to_optional_string(py::handle object, std::string_view name) {
    // A null handle is how BoundArguments marks an omitted argument, so omitting the argument and
    // passing None both give nullopt.
    if (!object || object.is_none()) return std::nullopt;
    return to_string(object, name);
}

std::pair<double, double> to_point(py::handle object, std::string_view name) {
    if (!PyTuple_Check(object.ptr())) {
        raise_argument_error(PyExc_TypeError, name, "'" + type_name(object) + "' object cannot be converted to 'tuple'");
    }
    const Py_ssize_t size = PyTuple_GET_SIZE(object.ptr());
    if (size != 2) {
        raise_argument_error(PyExc_TypeError, name,
                             "expected tuple of length 2, but got tuple of length " + std::to_string(size));
    }
    // Both coordinates go through to_f64 under the tuple's argument name, so a bad item is
    // reported against that argument.
    return {to_f64(PyTuple_GET_ITEM(object.ptr(), 0), name), to_f64(PyTuple_GET_ITEM(object.ptr(), 1), name)};
}

std::size_t check_sequence(py::handle object, std::string_view name) {
    // A str passes PySequence_Check, so it has to be refused before that check.
    if (PyUnicode_Check(object.ptr())) raise_argument_error(PyExc_TypeError, name, "Can't extract `str` to `Vec`");
    if (!PySequence_Check(object.ptr())) {
        raise_argument_error(PyExc_TypeError, name, "'" + type_name(object) + "' object cannot be converted to 'Sequence'");
    }
    // An error raised by the object's own __len__ propagates as it is.
    const Py_ssize_t size = PySequence_Size(object.ptr());
    if (size < 0) throw py::error_already_set();
    return static_cast<std::size_t>(size);
}

bool fits_in_memory(std::size_t count, std::size_t element_size) {
    // The memory size is computed once, on the first call, in a static initializer that is run
    // exactly once even with several threads.
    static const std::size_t memory = [] {
        const long pages = sysconf(_SC_PHYS_PAGES);
        const long page_size = sysconf(_SC_PAGE_SIZE);
        // If sysconf cannot report the memory size, no limit is applied, and only max_size and the
        // allocator decide.
        if (pages <= 0 || page_size <= 0) return std::numeric_limits<std::size_t>::max();
        const auto total = static_cast<unsigned long long>(pages) * static_cast<unsigned long long>(page_size);
        // The product is clamped to std::size_t so it stays valid where std::size_t is narrower
        // than unsigned long long.
        return static_cast<std::size_t>(std::min<unsigned long long>(total, std::numeric_limits<std::size_t>::max()));
    }();
    // Dividing instead of multiplying avoids overflowing count * element_size; with 16 GiB of
    // memory and 8-byte items, up to 2**31 items are accepted.
    return count <= memory / element_size;
}

[[noreturn]] void raise_too_long(std::string_view name, std::size_t count) {
    raise_argument_error(PyExc_MemoryError, name, "a sequence of " + std::to_string(count) + " items does not fit in memory");
}

std::vector<double> to_f64_vector(py::handle object, std::string_view name) {
    return to_vector(object, name, to_f64);
}

std::vector<std::pair<double, double>> to_points(py::handle object, std::string_view name) {
    return to_vector(object, name, to_point);
}

}  // namespace mirovak::python
