// OPALUMEN: the desktop's picture viewer (stand-in).
//
// Shows the picture file given as argument: it checks that the file is a
// Windows bitmap and prints its size; the viewer stays open for a time the
// user determines (see --help).
#include <chrono>
#include <cstdint>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <thread>

#include "platform/runtime/codepage.h"
#include "platform/runtime/paths.h"

namespace {

// The texts of this program are code-page bytes; a person reads them in UTF-8.
void Say(FILE* to, const char* format, ...) __attribute__((format(printf, 2, 3)));
void Say(FILE* to, const char* format, ...) {
  char text[4096];
  va_list args;
  va_start(args, format);
  std::vsnprintf(text, sizeof text, format, args);
  va_end(args);
  std::fputs(rt::to_utf8(rt::CodePage::Cp850, text).c_str(), to);
}

void Help() {
  Say(stdout, 
      "OPALUMEN FILE  -  picture viewer of the desktop (stand-in)\n"
      "\n"
      "Shows the bitmap FILE (\"BM\" head): prints its width, height and bit depth.\n"
      "The user closes the viewer after OPALUMEN_HOLD_MS milliseconds (default 0).\n"
      "Exit code 0 for a bitmap, 1 for a missing or foreign file.\n");
}

int32_t Le32(const unsigned char* p) {
  return static_cast<int32_t>(p[0] | p[1] << 8 | p[2] << 16 | static_cast<uint32_t>(p[3]) << 24);
}

}  // namespace

int main(int argc, char** argv) {
  if (argc > 1 && (std::strcmp(argv[1], "--help") == 0 || std::strcmp(argv[1], "-h") == 0)) {
    Help();
    return 0;
  }
  const char* hold_text = std::getenv("OPALUMEN_HOLD_MS");
  int hold = hold_text && *hold_text ? std::atoi(hold_text) : 0;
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
  if (hold > 0) std::this_thread::sleep_for(std::chrono::milliseconds(hold));
  return code;
}
