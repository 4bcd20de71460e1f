// A debugging view of an object map: its dump block shown as a list table
// in a window titled "DUMP".
#pragma once

#include "kestravo/toolkit/tree_base.h"

namespace geometry {

// The table text the window shows: "#SHOWTABLE", "0 0 0", "0 0 -1 -1", the
// map's dump block (none for null), "#END_OF_TEXT".
void writeObjectMapTable(std::ostream& out, const toolkit::StrMap* map);
// Writes that table into a scratch file, shows it and removes the file;
// false when no scratch file could be opened or no table read back.
bool dumpObjectMap(const toolkit::StrMap* map);

}  // namespace geometry
