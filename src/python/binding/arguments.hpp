#pragma once
// Argument handling shared by every function and method: matching positional
// and keyword arguments to parameter names, and converting each argument with
// errors that name it (TypeError, or OverflowError for out-of-range integers).

#include <pybind11/pybind11.h>

#include <array>
#include <cstdint>
#include <new>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace mirovak::python {

// One parameter of a Python-facing function. `default_text` is the default as
// shown in the text signature; a parameter without one is required.
struct Parameter {
    const char* name;
    const char* default_text = nullptr;
};

// The arguments of one call, in parameter order; an omitted optional argument
// is a null handle.
class BoundArguments {
public:
    explicit BoundArguments(std::size_t count) : values_(count) {}
    pybind11::handle operator[](std::size_t index) const { return values_[index]; }
    bool given(std::size_t index) const { return values_[index].ptr() != nullptr; }
    std::size_t size() const { return values_.size(); }

private:
    friend BoundArguments bind_arguments(std::string_view, std::span<const Parameter>, const pybind11::args&,
                                         const pybind11::kwargs&);
    std::vector<pybind11::handle> values_;
};

// Matches the call's arguments to the parameters, raising TypeError for too
// many positional arguments, unknown or repeated keywords and missing required
// arguments, with messages like Python's own.
BoundArguments bind_arguments(std::string_view function, std::span<const Parameter> parameters,
                              const pybind11::args& args, const pybind11::kwargs& kwargs);

// Converters. `name` is the argument's name for the error message.
std::uint32_t to_u32(pybind11::handle object, std::string_view name);
std::uint64_t to_u64(pybind11::handle object, std::string_view name);
std::int64_t to_i64(pybind11::handle object, std::string_view name);
double to_f64(pybind11::handle object, std::string_view name);
std::string to_string(pybind11::handle object, std::string_view name);
bool to_bool(pybind11::handle object, std::string_view name);
std::optional<std::string> to_optional_string(pybind11::handle object, std::string_view name);
// A (bar, price) point: a tuple of exactly two numbers.
std::pair<double, double> to_point(pybind11::handle object, std::string_view name);

// Refuses a str with "Can't extract `str` to `Vec`" and anything that is not a
// sequence; returns the length.
std::size_t check_sequence(pybind11::handle object, std::string_view name);

// Whether `count` items of `element_size` bytes could fit in the machine's
// memory at all.
bool fits_in_memory(std::size_t count, std::size_t element_size);
// Raises MemoryError naming the argument, as list(x) does for a length no
// allocation can hold.
[[noreturn]] void raise_too_long(std::string_view name, std::size_t count);

// Room for a sequence's items. A length no allocation can hold (a __len__
// that lies, or a huge range) raises MemoryError before anything is read,
// never an internal failure from the allocator.
template <typename Element>
void reserve_items(std::vector<Element>& items, std::size_t count, std::string_view name) {
    if (count > items.max_size() || !fits_in_memory(count, sizeof(Element))) raise_too_long(name, count);
    try {
        items.reserve(count);
    } catch (const std::bad_alloc&) {
        raise_too_long(name, count);
    }
}

// Converts a sequence element by element; a bad element raises its own
// conversion error naming the argument.
template <typename Convert>
auto to_vector(pybind11::handle object, std::string_view name, Convert convert) {
    const std::size_t size = check_sequence(object, name);
    using Element = decltype(convert(pybind11::handle(), name));
    std::vector<Element> result;
    reserve_items(result, size, name);
    for (std::size_t i = 0; i < size; ++i) {
        pybind11::object item = pybind11::reinterpret_steal<pybind11::object>(
            PySequence_GetItem(object.ptr(), static_cast<Py_ssize_t>(i)));
        if (!item) throw pybind11::error_already_set();
        result.push_back(convert(item, name));
    }
    return result;
}

std::vector<double> to_f64_vector(pybind11::handle object, std::string_view name);
std::vector<std::pair<double, double>> to_points(pybind11::handle object, std::string_view name);

}  // namespace mirovak::python
