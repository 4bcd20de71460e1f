// The growable arrays of the user interface: the rows of menus and selection
// lists and the list of info fields. Each is a GArray whose errors name its
// element type ("GArray(ViewMenuRowPtr)", ...). The array holds capacity and
// elements; its owner keeps the number of used elements beside it and grows
// the array by a fixed step when it is full (appendGrowing).
#pragma once

#include <cstdint>

#include "kestravo/geometry/garray.h"
#include "platform/window/menu.h"

namespace ui {

struct ViewMenuRow;
struct ViewSelectionListRow;
struct ViewInfoRow;

// The element type name of an array, by its element.
template <class T>
struct GArrayName;
template <>
struct GArrayName<ViewMenuRow*> {
  static constexpr const char* text = "GArray(ViewMenuRowPtr)";
};
template <>
struct GArrayName<MEN_TEXT_t> {
  static constexpr const char* text = "GArray(MEN_TEXT_t)";
};
template <>
struct GArrayName<ViewSelectionListRow*> {
  static constexpr const char* text = "GArray(ViewSelectionListRowPtr)";
};
template <>
struct GArrayName<ViewInfoRow*> {
  static constexpr const char* text = "GArray(ViewInfoRowPtr)";
};

template <class T>
class NamedGArray : public geometry::GArray<T> {
 public:
  constexpr NamedGArray() : geometry::GArray<T>(GArrayName<T>::text) {}
  // n elements, each the fill value.
  NamedGArray(int32_t n, const T& fill) : NamedGArray() { this->init(n, fill); }
};

using ViewMenuRowArray = NamedGArray<ViewMenuRow*>;
using MenuTextArray = NamedGArray<MEN_TEXT_t>;
using ViewSelectionListRowArray = NamedGArray<ViewSelectionListRow*>;
using ViewInfoRowArray = NamedGArray<ViewInfoRow*>;

// Stores the value at index count, first growing a full array by `step`
// slots, and counts it; the value's index. When the array cannot grow (the
// no-memory error was raised and its handler went on) the value is dropped:
// -1, count unchanged.
template <class T>
int32_t appendGrowing(geometry::GArray<T>& array, int32_t& count, const T& value, int32_t step) {
  if (count >= array.count()) array.resize(count + (step > 0 ? step : 1));
  if (count >= array.count()) return -1;
  *array.at(count) = value;
  return count++;
}

}  // namespace ui
