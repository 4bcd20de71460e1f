// The table formats live in one library for the whole run, and a name that is
// present already is refused. Tests that bring formats of their own start
// from an empty library, so that a format of the same name loaded by an
// earlier test of the same process does not stand in for theirs.
#pragma once

#include "kestravo/ui/table_format.h"

namespace ui {

inline void emptyTableFormatLibrary() {
  TheTableFormatLibMap.forEachPair(
      [](const char*, void* value, void*) {
        delete static_cast<TableFormat*>(value);
        return true;
      },
      nullptr);
  TheTableFormatLibMap.clear();
}

inline bool loadOnlyTableFormats(const char* path) {
  emptyTableFormatLibrary();
  return loadTableFormatFile(path);
}

}  // namespace ui
