/*
 * Saves and restores the current row of each selection list as integer triples in a text stream,
 * where the negative index of the closing triple stops the reader.
 */
#include "kestravo/ui/list_selections.h"

#include "kestravo/core/texts.h"
#include "kestravo/ui/selection_list.h"

namespace ui {

bool readListSelections(FILE* stream, ViewSelectionList** lists, int count) {
  if (!stream) return false;
  while (true) {
    int tag = 0, index = 0, row = 0;
    const bool whole = kestravo::scanInt(stream, &tag, 0) && kestravo::scanInt(stream, &index, 10) &&
                       kestravo::scanInt(stream, &row, 10);
    if (!whole || index < 0) break;
    // The break above has ruled out negative indexes, so only the upper bound is tested here.
    if (lists && index < count && lists[index]) lists[index]->select(row);
  }
  return true;
}

bool writeListSelections(FILE* stream, ViewSelectionList** lists, int count) {
  if (!stream) return false;
  for (int i = 0; lists && i < count; ++i)
    if (lists[i] && std::fprintf(stream, "0 %d %d\n", i, lists[i]->currentIndex()) < 0) return false;
  return std::fprintf(stream, "0 -1 -1\n") >= 0;
}

}  // namespace ui
