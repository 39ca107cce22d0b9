#pragma once
// The Python Chart object: one slot holding the core chart value, and the
// borrow flag of the object.

#include <pybind11/pybind11.h>

#include <optional>
#include <utility>

#include "binding/borrow.hpp"
#include "binding/errors.hpp"
#include "mirovak/model/chart.hpp"

namespace mirovak::python {

struct ChartObject {
    std::optional<Chart> slot;
    BorrowFlag borrow;
};

// Every changing call runs through here: borrow exclusively, convert the
// arguments (`convert()`; it may raise and then nothing changes), take the
// chart out of its slot, apply the builder operation and put the result back.
template <typename Convert, typename Apply>
pybind11::object change_chart(ChartObject& self, Convert convert, Apply apply) {
    ExclusiveBorrow borrow(self.borrow);
    auto arguments = convert();
    if (!self.slot) throw InternalFailure("Chart already consumed");
    Chart chart = std::move(*self.slot);
    self.slot.reset();
    self.slot.emplace(apply(std::move(chart), std::move(arguments)));
    return pybind11::none();
}

}  // namespace mirovak::python
