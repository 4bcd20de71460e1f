/*
 * Translates one-based print numbers into the catalogue's zero-based places, giving null outside
 * the numbering.
 */
#include "tabrino/print_catalogue.h"

#include "tabrino/list_session.h"

namespace tabrino {

ui::ViewSelectionList* PrintCatalogue::list(int32_t n) const {
  return n >= 1 && n <= catalogue_.listCount() ? catalogue_.listAt(n - 1) : nullptr;
}

ui::ViewSelectionListRow* PrintCatalogue::row(int32_t n, int32_t r) const {
  const ui::ViewSelectionList* l = list(n);
  if (!l) return nullptr;
  int32_t first = catalogue_.firstOwnRow(n - 1);
  // With first = 2 and count = 5, r may be 1 to 3 and gives rows 2 to 4.
  return r >= 1 && r <= l->count - first ? l->row(first + r - 1) : nullptr;
}

PrintCatalogue& printCatalogue() { return listSession().catalogue(); }

}  // namespace tabrino
