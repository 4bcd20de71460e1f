// Brimosta: the desktop's component selection (stand-in).
//
// The user picks a component of the desktop; the tool writes the choice into
// "Brimosta.tmp" for the program that started it. Which component the user
// picks is taken from the environment (see --help); without a choice the
// selection counts as cancelled and no file is written.
#include <cerrno>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "platform/desktop/qmu.h"
#include "platform/runtime/paths.h"
#include "tools/common/tool_common.h"

using tool::Env;
using tool::Say;

namespace {

void Help() {
  Say(stdout, 
      "Brimosta KIND  -  component selection of the desktop (stand-in)\n"
      "\n"
      "Shows the window \"QMU - Bauteilauswahl\" and writes the component the user\n"
      "picks into Brimosta.tmp in $QMU_HANDOVER_DIR (else $TEMP):\n"
      "  KIND SECOND\n  \xAEname\xAF \xAEkind text\xAF \xAE" "directory\xAF \xAE" "base path\xAF \xAEsuffix\xAF \xAEprogram\xAF\n"
      "  COUNT [\xAE" "archive\xAF]\n"
      "The user's choice comes from the environment:\n"
      "  BRIMOSTA_COMPONENT  base path of the component (no choice: cancelled, no file)\n"
      "  BRIMOSTA_NAME       its name (default: the last part of the base path)\n"
      "  BRIMOSTA_ID         the second number (default 0)\n"
      "  BRIMOSTA_ARCHIVE    archive holding the component's results (count 1)\n"
      "  BRIMOSTA_PROGRAM    program text (default empty)\n"
      "  BRIMOSTA_HOLD_MS    how long the window stays open (default 300)\n"
      "Exit code 0 after a choice, 1 when cancelled, 2 on a failure.\n");
}

// A text field cut to the bytes the reader keeps, without the closing quote.
std::string Field(const std::string& text, size_t max) {
  std::string t = text.substr(0, max);
  for (char& c : t)
    if (static_cast<unsigned char>(c) == 0xAF) c = '?';
  return "\xAE" + t + "\xAF";
}

}  // namespace

int main(int argc, char** argv) {
  if (tool::Wants_Help(argc, argv)) {
    Help();
    return 0;
  }
  int kind = argc > 1 ? std::atoi(argv[1]) : 0;
  QMUSetFrameTitle("QMU - Bauteilauswahl");
  auto finish = [](int code) {
    tool::Hold("BRIMOSTA_HOLD_MS", 300);
    return code;
  };
  const char* component = Env("BRIMOSTA_COMPONENT");
  if (!component) return finish(1);
  const char* dir = Env("QMU_HANDOVER_DIR");
  if (!dir) dir = Env("TEMP");
  if (!dir) {
    Say(stderr, "Brimosta: weder QMU_HANDOVER_DIR noch TEMP gesetzt\n");
    return finish(2);
  }
  std::string base = component;
  std::string name = Env("BRIMOSTA_NAME") ? Env("BRIMOSTA_NAME") : rt::base_of(base);
  const char* archive = Env("BRIMOSTA_ARCHIVE");
  std::string target = rt::join(dir, "Brimosta.tmp");
  std::string part = target + ".part";
  FILE* f = rt::fopen(part.c_str(), "w");
  if (!f) {
    Say(stderr, "Brimosta: %s: %s\n", part.c_str(), std::strerror(errno));
    return finish(2);
  }
  std::fprintf(f, "%d %d\n", kind, tool::Env_Int("BRIMOSTA_ID", 0));
  std::fprintf(f, "%s %s %s %s %s %s\n", Field(name, 39).c_str(), Field("Bauteil " + std::to_string(kind), 39).c_str(),
               Field(rt::dir_of(base), 39).c_str(), Field(base, 259).c_str(), Field(rt::suffix_of(base), 39).c_str(),
               Field(Env("BRIMOSTA_PROGRAM") ? Env("BRIMOSTA_PROGRAM") : "", 39).c_str());
  if (archive)
    std::fprintf(f, "1 %s\n", Field(archive, 259).c_str());
  else
    std::fprintf(f, "0\n");
  bool ok = std::fflush(f) == 0 && !std::ferror(f);
  ok = std::fclose(f) == 0 && ok;
  if (!ok || std::rename(part.c_str(), target.c_str()) != 0) {
    std::remove(part.c_str());
    Say(stderr, "Brimosta: %s nicht geschrieben\n", target.c_str());
    return finish(2);
  }
  return finish(0);
}
