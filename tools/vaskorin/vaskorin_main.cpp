// Vaskorin: the desktop's print program (stand-in).
//
// "Ergebnisse drucken" starts it with the project's base path after writing
// the result lists. It prints the lists of that project that exist and, for
// the callers' tests, appends the base path and what it printed to a log.
#include <cstdio>
#include <string>

#include "platform/runtime/paths.h"
#include "tools/common/tool_common.h"

using tool::Env;
using tool::Say;

namespace {

void Help() {
  Say(stdout,
      "Vaskorin BASEPATH  -  print program of the desktop (stand-in)\n"
      "\n"
      "Prints the result lists of the project BASEPATH that exist:\n"
      "  BASEPATH_sys.oli, BASEPATH_ash.oli, BASEPATH_ISH.OLI\n"
      "  VASKORIN_LOG  appends \"BASEPATH\" and one line per printed list\n"
      "Exit code 0 after printing, 2 without a base path or when the log\n"
      "cannot be written.\n");
}

}  // namespace

int main(int argc, char** argv) {
  if (tool::Wants_Help(argc, argv)) {
    Help();
    return 0;
  }
  if (argc < 2 || !argv[1][0]) {
    Say(stderr, "Vaskorin: kein Basispfad angegeben\n");
    return 2;
  }
  const std::string base = argv[1];
  std::string printed = base + "\n";
  for (const char* suffix : {"_sys.oli", "_ash.oli", "_ISH.OLI"}) {
    const std::string list = base + suffix;
    FILE* f = rt::fopen(list.c_str(), "rb");
    if (!f) continue;
    std::fclose(f);
    Say(stdout, "gedruckt: %s\n", list.c_str());
    printed += list + "\n";
  }
  if (const char* log = Env("VASKORIN_LOG")) {
    FILE* f = rt::fopen(log, "ab");
    if (!f) return 2;
    const bool ok = std::fputs(printed.c_str(), f) >= 0;
    if (std::fclose(f) != 0 || !ok) return 2;
  }
  return 0;
}
