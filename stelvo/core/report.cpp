// Reports to the installed screens, or to standard error without them.
#include "stelvo/core/report.h"

#include <cstdio>
#include <cstdlib>

#include "stelvo/core/screen_hooks.h"

namespace {

void Write_Lines(const char* title, const char* const* lines, int count) {
  if (title && *title) std::fprintf(stderr, "%s:\n", title);
  for (int i = 0; i < count; ++i) std::fprintf(stderr, "%s\n", lines[i] ? lines[i] : "");
}

}  // namespace

void Report_Status(const char* text) {
  if (Core_Screens().status_line) {
    Core_Screens().status_line(text ? text : "");
    return;
  }
  std::fprintf(stderr, "%s\n", text ? text : "");
}

void Report_Box(const char* title, const char* const* lines, int count, int symbol) {
  if (Core_Screens().message_box) {
    Core_Screens().message_box(title, lines, count, symbol);
    return;
  }
  Write_Lines(title, lines, count);
}

void Report_Box(const char* title, std::initializer_list<const char*> lines, int symbol) {
  Report_Box(title, lines.begin(), static_cast<int>(lines.size()), symbol);
}

int Report_Question(const char* const* lines, int count, int symbol, int default_yes) {
  if (Core_Screens().question) return Core_Screens().question(lines, count, symbol, default_yes);
  Write_Lines(nullptr, lines, count);
  std::fputs("(no)\n", stderr);
  return 0;
}

int Report_Question(std::initializer_list<const char*> lines, int symbol, int default_yes) {
  return Report_Question(lines.begin(), static_cast<int>(lines.size()), symbol, default_yes);
}

void Exit_Memory_Shortage() {
  Report_Box(nullptr, {"Die Aktion erfordert eine Speicherkapazität, die",
                       "vom Rechner zur Zeit nicht zur Verfügung gestellt",
                       "wird. Die Sitzung muß leider abgebrochen werden."});
  // A session ended for want of memory is a failure, never a normal end.
  std::exit(2);
}
