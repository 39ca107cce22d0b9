#pragma once
// Python-side holders of the small value classes.

#include "binding/borrow.hpp"
#include "mirovak/model/bar.hpp"
#include "mirovak/model/viewport.hpp"

namespace mirovak::python {

// Immutable from Python, so it needs no borrow flag.
struct BarObject {
    Bar bar;
};

struct ViewportObject {
    Viewport viewport;
    BorrowFlag borrow;
};

}  // namespace mirovak::python
