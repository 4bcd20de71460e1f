// The table formats live in one library for the whole run, and a name that is
// present already is refused. Tests that bring formats of their own start
// from an empty library, so that a format of the same name loaded earlier in
// the same run does not stand in for theirs.
#pragma once

#include "kestravo/ui/table_format.h"

namespace ui {

inline void emptyTableFormatLibrary() { dropTableFormats(); }

inline bool loadOnlyTableFormats(const char* path) {
  emptyTableFormatLibrary();
  return loadTableFormatFile(path);
}

}  // namespace ui
