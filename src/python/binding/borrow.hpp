#pragma once
// Borrow checking of wrapped objects: changing calls borrow exclusively,
// getters and rendering borrow shared. A conflicting borrow (possible only
// through re-entrant calls or another thread while the interpreter lock is
// released) raises RuntimeError. Every borrow is taken and released with the
// interpreter lock held, so a plain counter suffices.

#include <pybind11/pybind11.h>

namespace mirovak::python {

class BorrowFlag {
public:
    bool exclusive() const noexcept { return state_ < 0; }
    bool borrowed() const noexcept { return state_ != 0; }

private:
    friend class ExclusiveBorrow;
    friend class SharedBorrow;
    long state_ = 0;  // 0 free, > 0 shared borrows, -1 exclusive
};

class ExclusiveBorrow {
public:
    explicit ExclusiveBorrow(BorrowFlag& flag) : flag_(flag) {
        if (flag_.state_ != 0) {
            PyErr_SetString(PyExc_RuntimeError, flag_.state_ < 0 ? "Already mutably borrowed" : "Already borrowed");
            throw pybind11::error_already_set();
        }
        flag_.state_ = -1;
    }
    ~ExclusiveBorrow() { flag_.state_ = 0; }
    ExclusiveBorrow(const ExclusiveBorrow&) = delete;
    ExclusiveBorrow& operator=(const ExclusiveBorrow&) = delete;

private:
    BorrowFlag& flag_;
};

class SharedBorrow {
public:
    explicit SharedBorrow(BorrowFlag& flag) : flag_(flag) {
        if (flag_.state_ < 0) {
            PyErr_SetString(PyExc_RuntimeError, "Already mutably borrowed");
            throw pybind11::error_already_set();
        }
        ++flag_.state_;
    }
    ~SharedBorrow() { --flag_.state_; }
    SharedBorrow(const SharedBorrow&) = delete;
    SharedBorrow& operator=(const SharedBorrow&) = delete;

private:
    BorrowFlag& flag_;
};

}  // namespace mirovak::python
