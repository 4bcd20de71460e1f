// LOMIRAT: the desktop's text editor (stand-in).
//
// Started with a window title (blanks written as "~") and the path of a job
// file (without one: "#EDIT.JOB" of the TEMP directory). The job has four
// lines: the file to edit, the window placement (four numbers), "SKIPLINES n"
// and "READONLY". The editor checks the job, shows the file read-only from
// line n + 1 on standard output under the title and ends when the user closes
// it (see --help).
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "platform/desktop/qmu.h"
#include "platform/runtime/paths.h"
#include "tools/common/tool_common.h"

using tool::Say;

namespace {

constexpr int ZEILE = 1024;  // bytes of a line read at a time

void Help() {
  Say(stdout,
      "LOMIRAT TITLE [JOB]  -  text editor of the desktop (stand-in)\n"
      "\n"
      "Reads the job file JOB (default: TEMP\\#EDIT.JOB), four lines:\n"
      "  the file to show, the window placement (four numbers),\n"
      "  \"SKIPLINES n\" and \"READONLY\";\n"
      "shows the file from line n + 1 under TITLE (\"~\" stands for a blank).\n"
      "The user closes the editor after LOMIRAT_HOLD_MS milliseconds (default 300).\n"
      "Exit code 0 when job and file were read, 1 otherwise.\n");
}

// One line without its line feed; the rest of a longer line is passed over.
bool Zeile(FILE* f, std::string* out) {
  char buffer[ZEILE];
  if (!std::fgets(buffer, sizeof buffer, f)) return false;
  size_t n = std::strlen(buffer);
  const bool ganz = n > 0 && buffer[n - 1] == '\n';
  if (ganz) buffer[--n] = '\0';
  if (n > 0 && buffer[n - 1] == '\r') buffer[--n] = '\0';
  if (!ganz) {
    int c;
    while ((c = std::fgetc(f)) != EOF && c != '\n') {
    }
  }
  *out = buffer;
  return true;
}

struct Auftrag {
  std::string datei;
  int auslassen = 0;
};

bool Lies_Auftrag(const char* pfad, Auftrag* a) {
  FILE* f = rt::fopen(pfad, "r");
  if (!f) {
    Say(stderr, "LOMIRAT: Auftrag %s nicht lesbar\n", pfad);
    return false;
  }
  std::string z[4];
  bool ok = true;
  for (std::string& s : z) ok = ok && Zeile(f, &s);
  std::fclose(f);
  int x0, y0, x1, y1, n;
  char rest;
  ok = ok && !z[0].empty() && std::sscanf(z[1].c_str(), "%d %d %d %d %c", &x0, &y0, &x1, &y1, &rest) == 4 &&
       std::sscanf(z[2].c_str(), "SKIPLINES %d %c", &n, &rest) == 1 && n >= 0 && z[3] == "READONLY";
  if (!ok) {
    Say(stderr, "LOMIRAT: Auftrag %s ist fehlerhaft\n", pfad);
    return false;
  }
  a->datei = z[0];
  a->auslassen = n;
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  if (tool::Wants_Help(argc, argv)) {
    Help();
    return 0;
  }
  std::string titel = argc > 1 ? argv[1] : "";
  for (char& c : titel)
    if (c == '~') c = ' ';
  QMUSetFrameTitle(titel.c_str());
  std::string job;
  if (argc > 2) {
    job = argv[2];
  } else {
    const char* temp = QMUGetEnv("TEMP");
    job = std::string(temp ? temp : ".") + "\\#EDIT.JOB";
  }
  Auftrag a;
  int code = 1;
  if (Lies_Auftrag(job.c_str(), &a)) {
    if (FILE* f = rt::fopen(a.datei.c_str(), "r")) {
      Say(stdout, "LOMIRAT: %s - %s (schreibgeschützt)\n", titel.c_str(), a.datei.c_str());
      std::string z;
      for (int i = 0; Zeile(f, &z); ++i)
        if (i >= a.auslassen) Say(stdout, "%s\n", z.c_str());
      std::fclose(f);
      code = 0;
    } else {
      Say(stderr, "LOMIRAT: %s nicht lesbar\n", a.datei.c_str());
    }
  }
  tool::Hold("LOMIRAT_HOLD_MS", 300);
  return code;
}
