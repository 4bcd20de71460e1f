/*
 * Builds the text of an object map's table and shows it through the widget library, whose reader
 * takes a FILE. The text is therefore completed in memory, written to a temporary file in one go,
 * rewound and read back as a table.
 */
#include "kestravo/geometry/object_map_dump.h"

#include <cstdio>
#include <sstream>
#include <string>

#include "kestravo/core/scratch.h"
#include "kestravo/toolkit/dump_writer.h"
#include "platform/widgets/oli_table.h"
#include "platform/widgets/views.h"
#include "platform/window/zelkwin.h"

namespace geometry {

void writeObjectMapTable(std::ostream& out, const toolkit::StrMap* map) {
  out << "#SHOWTABLE\n0 0 0\n0 0 -1 -1";
  if (map) {
    toolkit::DumpWriter writer(out);
    writer.beginBlock("", "Thing", map, 4);
    writer.endBlock();
  }
  out << "\n#END_OF_TEXT\n";
}

bool dumpObjectMap(const toolkit::StrMap* map) {
  FILE* file = kestravo::openTempFile("w+");
  if (!file) return false;
  std::ostringstream text;
  writeObjectMapTable(text, map);
  const std::string s = text.str();
  bool shown = false;
  // A short write or a failed flush skips the display, so a truncated table never reaches the
  // reader.
  if (std::fwrite(s.data(), 1, s.size(), file) == s.size() && std::fflush(file) == 0) {
    std::rewind(file);
    if (OLITable* table = readOLITableFromFILE(file)) {
      // Flags, corners, centre, two words the library keeps, then 1, 0, 0, 0.
      const int placement[13] = {512, 20, 20, NPIXEL_X - 21, NPIXEL_Y - 21, (NPIXEL_X - 1) / 2,
                                 (NPIXEL_Y - 1) / 2, 0, 0, 1, 0, 0, 0};
      OLITablePropSheet("DUMP", 0, table, placement);
      deleteOLITable(table);
      shown = true;
    }
  }
  // Runs after each successful open, also when writing or reading back failed.
  kestravo::closeTempFile(file);
  return shown;
}

}  // namespace geometry
