// Reading the values file of the factor tables (see nachweis_val.h).
#include "stelvo/nachweise/nachweis_val.h"

#include <cstdio>
#include <cstring>
#include <string>

#include "platform/desktop/qmu.h"
#include "platform/runtime/paths.h"
#include "stelvo/nachweise/nachweis_settings.h"
#include "stelvo/zelkextr/action_factors.h"

namespace {

constexpr int LINE_LENGTH = 298;

// One line of at most LINE_LENGTH characters; the rest of a longer line is
// skipped. False at the end of the file.
bool Read_Line(FILE* f, char* line) {
  if (!std::fgets(line, LINE_LENGTH + 1, f)) return false;
  const size_t n = std::strlen(line);
  if (n > 0 && line[n - 1] == '\n') return true;
  int c;
  while ((c = std::fgetc(f)) != EOF && c != '\n') {
  }
  return true;
}

// The line's values into its table when it begins with a key.
void Apply_Line(const char* line) {
  const char* colon = std::strchr(line, ':');
  if (!colon || colon == line) return;
  const std::string key(line, colon);
  if (key.find_first_of(" \t") != std::string::npos) return;  // a key counts only at the line's start
  int count = 0;
  double* table = Find_Factor_Table(key.c_str(), &count);
  if (!table) return;
  double v[11];
  const int read = std::sscanf(colon + 1, "%lf%lf%lf%lf%lf%lf%lf%lf%lf%lf%lf", &v[0], &v[1], &v[2], &v[3], &v[4],
                               &v[5], &v[6], &v[7], &v[8], &v[9], &v[10]);
  if (read >= count) {
    std::memcpy(table, v, count * sizeof(double));
  } else {
    std::printf("Formatfehler in NACHWEIS.VAL bei Steuerwort %s:\n", key.c_str());
  }
}

}  // namespace

void Read_Nachweis_Val() {
  const std::string path = std::string(CurOb_Privat_Datapath()) + "\\" + Nachweis_Val_File();
  FILE* f = rt::fopen(path.c_str(), "r");
  if (!f) return;
  char line[LINE_LENGTH + 1];
  while (Read_Line(f, line)) Apply_Line(line);
  std::fclose(f);
}
