#include "bar_table.hpp"

#include <cstdint>
#include <optional>
#include <span>
#include <string>

#if defined(__linux__)
#include <sys/mman.h>
#endif

#include "binding/arguments.hpp"
#include "binding/errors.hpp"
#include "value_objects.hpp"

namespace mirovak::python {

namespace py = pybind11;

namespace {

Bar to_bar(py::handle object, std::string_view name) {
    if (!py::isinstance<BarObject>(object)) {
        raise_argument_error(PyExc_TypeError, name, "'" + type_name(object) + "' object cannot be converted to 'Bar'");
    }
    return object.cast<const BarObject&>().bar;
}

// Lists and tuples take the element path at once; everything else is first
// offered to the column reader of the package.
bool is_plain_sequence(py::handle object) { return PyList_Check(object.ptr()) || PyTuple_Check(object.ptr()); }

py::object column_reader(const char* function) {
    return py::module_::import("mirovak_canvas._bar_columns").attr(function);
}

// A one-dimensional contiguous buffer of 8-byte items of the given kind
// ('f' float64, 'i' int64), as the column reader hands them over.
template <typename Item>
class Column {
public:
    Column(py::handle object, char kind) : buffer_(py::reinterpret_borrow<py::buffer>(object)), info_(buffer_.request()) {
        std::string format = info_.format;
        if (!format.empty() && (format[0] == '<' || format[0] == '=' || format[0] == '@')) format.erase(0, 1);
        const bool kind_matches = kind == 'f' ? format == "d" : (format == "l" || format == "q");
        if (!kind_matches || info_.itemsize != sizeof(Item) || info_.ndim != 1 ||
            (info_.shape[0] > 1 && info_.strides[0] != static_cast<py::ssize_t>(sizeof(Item)))) {
            throw InternalFailure("column reader returned a column of the wrong layout");
        }
    }
    std::span<const Item> items() const {
        return {static_cast<const Item*>(info_.ptr), static_cast<std::size_t>(info_.shape[0])};
    }

private:
    py::buffer buffer_;
    py::buffer_info info_;
};

// Seconds from ticks by floor division, so times before 1970 round down like
// whole seconds do. The divisor is a constant of each instance, which turns the
// division into a multiplication.
template <std::int64_t PerSecond>
std::int64_t seconds_of(std::int64_t ticks) {
    if constexpr (PerSecond == 1) {
        return ticks;
    } else {
        const std::int64_t quotient = ticks / PerSecond;
        return (ticks % PerSecond != 0 && ticks < 0) ? quotient - 1 : quotient;
    }
}

struct PriceColumns {
    std::span<const double> open, high, low, close, volume;  // volume empty: none
};

// Large bar arrays are fresh memory whose first touch costs a page fault per
// 4 KiB page; asking for huge pages turns a million bars' 12,000 faults into a
// few dozen. Only a hint: without huge pages nothing changes.
void prefer_huge_pages([[maybe_unused]] void* data, [[maybe_unused]] std::size_t size) {
#if defined(__linux__) && defined(MADV_HUGEPAGE)
    constexpr std::uintptr_t huge = std::uintptr_t{2} << 20;
    const std::uintptr_t begin = (reinterpret_cast<std::uintptr_t>(data) + huge - 1) & ~(huge - 1);
    const std::uintptr_t end = (reinterpret_cast<std::uintptr_t>(data) + size) & ~(huge - 1);
    if (end > begin) madvise(reinterpret_cast<void*>(begin), end - begin, MADV_HUGEPAGE);
#endif
}

template <std::int64_t PerSecond>
void fill_bars(std::vector<Bar>& bars, std::span<const std::int64_t> time, const PriceColumns& prices) {
    const std::size_t count = time.size();
    bars.reserve(count);
    prefer_huge_pages(bars.data(), count * sizeof(Bar));
    for (std::size_t i = 0; i < count; ++i) {
        bars.push_back(Bar{seconds_of<PerSecond>(time[i]), prices.open[i], prices.high[i], prices.low[i],
                           prices.close[i], prices.volume.empty() ? 0.0 : prices.volume[i]});
    }
}

std::vector<Bar> bars_of_columns(const py::tuple& columns) {
    const Column<std::int64_t> time(columns[0], 'i');
    const std::int64_t per_second = columns[1].cast<std::int64_t>();
    const Column<double> open(columns[2], 'f'), high(columns[3], 'f'), low(columns[4], 'f'), close(columns[5], 'f');
    const std::size_t count = time.items().size();
    std::span<const double> volume;
    std::optional<Column<double>> volume_column;
    if (!columns[6].is_none()) {
        volume_column.emplace(columns[6], 'f');
        volume = volume_column->items();
    }
    for (std::size_t size : {open.items().size(), high.items().size(), low.items().size(), close.items().size()}) {
        if (size != count) throw InternalFailure("column reader returned columns of different lengths");
    }
    if (volume_column && volume.size() != count) throw InternalFailure("column reader returned columns of different lengths");
    const PriceColumns prices{open.items(), high.items(), low.items(), close.items(), volume};
    std::vector<Bar> bars;
    {
        py::gil_scoped_release release;
        switch (per_second) {
            case 1: fill_bars<1>(bars, time.items(), prices); break;
            case 1'000: fill_bars<1'000>(bars, time.items(), prices); break;
            case 1'000'000: fill_bars<1'000'000>(bars, time.items(), prices); break;
            case 1'000'000'000: fill_bars<1'000'000'000>(bars, time.items(), prices); break;
            default: throw InternalFailure("column reader returned a bad time unit");
        }
    }
    return bars;
}

}  // namespace

std::vector<Bar> to_bars(py::handle object, std::string_view name) {
    if (!is_plain_sequence(object)) {
        const py::object columns = column_reader("bar_columns")(object);
        if (!columns.is_none()) return bars_of_columns(columns.cast<py::tuple>());
    }
    return to_vector(object, name, to_bar);
}

std::vector<double> to_values(py::handle object, std::string_view name) {
    if (!is_plain_sequence(object)) {
        const py::object values = column_reader("float_values")(object, py::str(name.data(), name.size()));
        if (!values.is_none()) {
            const Column<double> column(values, 'f');
            return {column.items().begin(), column.items().end()};
        }
    }
    return to_f64_vector(object, name);
}

}  // namespace mirovak::python
