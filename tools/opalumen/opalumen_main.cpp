// OPALUMEN: the desktop's picture viewer (stand-in).
//
// Shows the picture file given as argument: it checks that the file is a
// Windows bitmap and prints its size; the viewer stays open for a time the
// user determines (see --help).
#include <cstdint>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "platform/runtime/paths.h"
#include "tools/common/tool_common.h"

using tool::Le32;
using tool::Say;

namespace {

void Help() {
  Say(stdout, 
      "OPALUMEN FILE  -  picture viewer of the desktop (stand-in)\n"
      "\n"
      "Shows the bitmap FILE (\"BM\" head): prints its width, height and bit depth.\n"
      "The user closes the viewer after OPALUMEN_HOLD_MS milliseconds (default 0).\n"
      "Exit code 0 for a bitmap, 1 for a missing or foreign file.\n");
}

}  // namespace

int main(int argc, char** argv) {
  if (tool::Wants_Help(argc, argv)) {
    Help();
    return 0;
  }
  int code = 1;
  if (argc > 1) {
    unsigned char head[30] = {};
    FILE* f = rt::fopen(argv[1], "rb");
    size_t n = f ? std::fread(head, 1, sizeof head, f) : 0;
    if (f) std::fclose(f);
    if (n == sizeof head && head[0] == 'B' && head[1] == 'M') {
      Say(stdout, "OPALUMEN: %s %d x %d, %d bit\n", argv[1], Le32(head + 18), Le32(head + 22), head[28] | head[29] << 8);
      code = 0;
    } else {
      Say(stderr, "OPALUMEN: %s ist kein Bild\n", argc > 1 ? argv[1] : "");
    }
  }
  tool::Hold("OPALUMEN_HOLD_MS", 0);
  return code;
}
