// The chosen rows of an application's selection lists in the session file:
// one line "0 INDEX ROW" per list that exists, ended by "0 -1 -1".
#pragma once

#include <cstdio>

namespace ui {

struct ViewSelectionList;

// Reads lines "TAG INDEX ROW" (the tag is not checked) until a line that
// cannot be read whole (a number outside the int range included) or has a
// negative index; an index below count that names a list selects that row
// (ViewSelectionList::select), other lines are ignored. True for any stream.
[[nodiscard]] bool readListSelections(FILE* stream, ViewSelectionList** lists, int count);
// One line per list that exists, then the end line; false when a write fails.
[[nodiscard]] bool writeListSelections(FILE* stream, ViewSelectionList** lists, int count);

}  // namespace ui
