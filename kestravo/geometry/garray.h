// GArray: a bounds-checked array of pointers or plain values whose errors
// name the instance ("GArray(<what it holds>)"). An index outside the array
// raises the class library's GENCLASS error (0x2002, mode 3) with that name
// and "Unzulaessiger Index"; when a handler lets the program go on, the
// access yields null instead of an element. Running out of memory while the
// elements are (re)made raises the class library's no-memory error (0x2003,
// mode 3); the array keeps the elements it had.
#pragma once

#include <algorithm>
#include <cstdint>
#include <new>
#include <vector>

#include "kestravo/toolkit/error.h"

namespace geometry {

template <class T>
class GArray {
 public:
  using Compare = int (*)(const T* a, const T* b, void* userData);

  constexpr explicit GArray(const char* classText) : classText_(classText) {}
  GArray(const GArray& other) : classText_(other.classText_) { guarded([&] { items_ = other.items_; }); }
  // Nothing for the array itself; else the old elements are dropped and
  // the other's copied (the name stays).
  GArray& operator=(const GArray& other) {
    if (this != &other) guarded([&] { items_ = other.items_; });
    return *this;
  }

  int32_t count() const { return int32_t(items_.size()); }
  T* items() { return items_.data(); }
  const T* items() const { return items_.data(); }
  const char* classText() const { return classText_; }

  // n elements (none for n below 1), all fill.
  void init(int32_t n, const T& fill) {
    guarded([&] { items_.assign(n > 0 ? size_t(n) : 0, fill); });
  }
  // n elements keeping the first min(count, n); new ones value-initialised.
  void resize(int32_t n) {
    guarded([&] { items_.resize(n > 0 ? size_t(n) : 0); });
  }
  void clear() { std::vector<T>().swap(items_); }

  // Element i, or null after the index error.
  T* at(int32_t i) {
    if (i < 0 || i >= count()) {
      indexError();
      return nullptr;
    }
    return &items_[size_t(i)];
  }
  const T* at(int32_t i) const { return const_cast<GArray*>(this)->at(i); }

  // The first min(count, n) elements ordered by compare (a < b when it
  // gives a negative number); nothing without compare or for n < 2.
  void sort(int32_t n, Compare compare, void* userData) {
    if (!compare || n < 2) return;
    const auto end = items_.begin() + std::min(n, count());
    std::sort(items_.begin(), end, [&](const T& a, const T& b) { return compare(&a, &b, userData) < 0; });
  }

  void indexError() const { toolkit::raiseError(toolkit::TOOLERR_GENCLASS, 3, classText_, "Unzulaessiger Index"); }
  void noMemory() { toolkit::raiseError(toolkit::TOOLERR_NOMEM, 3); }

 private:
  template <class Make>
  void guarded(Make make) {
    try {
      make();
    } catch (const std::bad_alloc&) {
      noMemory();
    }
  }

  const char* classText_;
  std::vector<T> items_;
};

}  // namespace geometry
