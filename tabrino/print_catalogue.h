// The print-list generator's result catalogue: the visualiser's catalogue,
// built by the same construction (lists, rows, link records, branch groups;
// no menus), and one more row, the empty row, that belongs to no list and
// stands for outputs without a component.
//
// Print items name catalogue rows by number: list n is the n-th list the
// catalogue creates (from 1), and row r of a list is the r-th row that list
// added itself (from 1), not counting the rows it started with (the none
// row, a base list's rows).
#pragma once

#include <cstdint>

#include "kestravo/app/result_catalogue.h"
#include "kestravo/ui/selection_list.h"

namespace tabrino {

class PrintCatalogue {
 public:
  PrintCatalogue() = default;
  PrintCatalogue(const PrintCatalogue&) = delete;
  PrintCatalogue& operator=(const PrintCatalogue&) = delete;

  kestravo::ResultCatalogue& catalogue() { return catalogue_; }
  const kestravo::ResultCatalogue& catalogue() const { return catalogue_; }

  // List n (1 .. list count); null outside.
  ui::ViewSelectionList* list(int32_t n) const;
  // Row r of list n; null for a list or row outside the numbering.
  ui::ViewSelectionListRow* row(int32_t n, int32_t r) const;

  // No names, code 0, state 0, no hook, no link.
  ui::ViewSelectionListRow* emptyRow() { return &emptyRow_; }
  const ui::ViewSelectionListRow* emptyRow() const { return &emptyRow_; }

 private:
  kestravo::ResultCatalogue catalogue_;
  ui::ViewSelectionListRow emptyRow_{nullptr, nullptr, 0, 0, nullptr, nullptr};
};

// The print catalogue of the session, built at the first request.
PrintCatalogue& printCatalogue();

}  // namespace tabrino
