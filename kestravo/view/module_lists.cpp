#include "kestravo/view/module_lists.h"

#include <array>
#include <memory>

#include "kestravo/ui/selection_list.h"

namespace view {

namespace {

using ListTable = std::array<std::unique_ptr<ui::ViewSelectionList>, moduleListCount>;

// Built on first use: the shared row of the catalogue is initialised by
// another file's static initialiser.
const ListTable& lists() {
  static const ListTable table = [] {
    static const char* const names[moduleListCount] = {"Deformationen", "Deformationen", "Vektoren",    "Zahlenwerte",
                                                       "Tabellen",      "Liniengrafik",  "Liniengrafik"};
    ui::ViewSelectionListRow* const rows[1] = {moduleDefaultRow()};
    ListTable t;
    for (int i = 0; i < moduleListCount; ++i)
      t[size_t(i)] = std::make_unique<ui::ViewSelectionList>(names[i], nullptr, 20, 100, 50, rows, 1);
    return t;
  }();
  return table;
}

}  // namespace

ui::ViewSelectionList* moduleSelectionList(int which) {
  return which >= 0 && which < moduleListCount ? lists()[size_t(which)].get() : nullptr;
}

ui::ViewSelectionListRow* moduleDefaultRow() { return &ui::noneSelectionRow; }

}  // namespace view
