// Lumigraf: the desktop's drawing editor and plot viewer (stand-in).
//
// Opens the plot file given as first argument under the window title
// "QMU - Planbearbeitung", checks its head line and reports what it found on
// standard output; the window stays open for a time the user determines
// (see --help). Nothing is handed back to the program that started it.
#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "platform/desktop/qmu.h"
#include "platform/runtime/paths.h"
#include "tools/common/tool_common.h"

using tool::Say;

namespace {

void Help() {
  Say(stdout, 
      "Lumigraf FILE [SECOND]  -  drawing editor of the desktop (stand-in)\n"
      "\n"
      "Shows the window \"QMU - Planbearbeitung\" while the user works on the plot\n"
      "file FILE, whose first line must be \"zelk-Lumigraf (1.0)A\"; prints the\n"
      "file's title line and size line. The user closes the window after\n"
      "LUMIGRAF_HOLD_MS milliseconds (default 300).\n"
      "Exit code 0 for a readable plot file, 1 for a missing or foreign file.\n");
}

}  // namespace

int main(int argc, char** argv) {
  if (tool::Wants_Help(argc, argv)) {
    Help();
    return 0;
  }
  QMUSetFrameTitle("QMU - Planbearbeitung");
  int code = 1;
  if (argc > 1) {
    if (FILE* f = rt::fopen(argv[1], "r")) {
      char line[3][256] = {};
      for (auto& l : line)
        if (!std::fgets(l, sizeof l, f)) break;
      std::fclose(f);
      if (std::strncmp(line[0], "zelk-Lumigraf (1.0)A", 20) == 0) {
        Say(stdout, "Lumigraf: %s", argv[1]);
        Say(stdout, "\n  Titel: %s  Format: %s", line[1], line[2]);
        code = 0;
      } else {
        Say(stderr, "Lumigraf: %s ist keine Plotdatei\n", argv[1]);
      }
    } else {
      Say(stderr, "Lumigraf: %s nicht lesbar\n", argv[1]);
    }
  }
  tool::Hold("LUMIGRAF_HOLD_MS", 300);
  return code;
}
