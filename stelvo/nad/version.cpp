#include "stelvo/nad/version.h"

#include <cstring>
#include <string>

#include "platform/desktop/qmu.h"
#include "platform/runtime/paths.h"

namespace {
char version_text[256];
}

const char* Read_Program_Version(const char* directory) {
  const char* exec = QMUGetEnv("EXEC");
  if (!exec || !directory) return nullptr;
  std::string path = std::string(exec) + "\\" + directory + "\\VERSION";
  FILE* f = rt::fopen(path.c_str(), "r");
  if (!f) return nullptr;

  version_text[0] = '\0';
  if (std::fgets(version_text, sizeof version_text, f)) {
    // Only a line end is removed: a last line without one keeps its last
    // character. A first line longer than the buffer is cut and its rest
    // skipped.
    size_t n = std::strlen(version_text);
    if (n > 0 && version_text[n - 1] == '\n') {
      version_text[--n] = '\0';
      if (n > 0 && version_text[n - 1] == '\r') version_text[--n] = '\0';
    } else {
      int c;
      while ((c = std::fgetc(f)) != EOF && c != '\n') {
      }
    }
  }

  // Later lines: "<xy" replaces the last two characters of the version text.
  size_t len = std::strlen(version_text);
  int c;
  while ((c = std::fgetc(f)) != EOF) {
    if (c != '<') continue;
    int a = std::fgetc(f);
    if (a == EOF || a == '\n') continue;
    int b = std::fgetc(f);
    if (b == EOF || b == '\n') continue;
    if (len >= 2) {
      version_text[len - 2] = static_cast<char>(a);
      version_text[len - 1] = static_cast<char>(b);
    }
  }
  std::fclose(f);
  return version_text;
}
