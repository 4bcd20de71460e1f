// Desktop variables, user settings and the current object, read from the
// environment that the launcher sets.
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "platform/desktop/qmu.h"

namespace {

// Settings come from the process environment through one filter that reports an unset variable and
// an empty one alike as null. The text accessors hand out the pointer that getenv returned, so
// callers must not free it and should copy text they need after the environment changes. Numbers
// fall back to 0, which cannot be told apart from a variable holding 0.
const char* nonempty_env(const char* name) {
  const char* v = name ? std::getenv(name) : nullptr;
  return v && *v ? v : nullptr;
}

int int_env(const char* name) {
  const char* v = nonempty_env(name);
  return v ? std::atoi(v) : 0;
}

}  // namespace

const char* QMUGetEnv(const char* name) { return nonempty_env(name); }

// Copies at most 20 characters and the terminator, so the buffer needs 21 bytes; longer text is
// cut and still returns 0. On -1 the buffer is untouched.
int QMUGetUserString(const char* name, char* buffer) {
  const char* v = nonempty_env(name);
  if (!v || !buffer) return -1;
  std::snprintf(buffer, 21, "%s", v);
  return 0;
}

const char* CurOb_Basicname() { return nonempty_env("QMU_CUROB_BASICNAME"); }
const char* CurOb_Suffixname() { return nonempty_env("QMU_CUROB_SUFFIXNAME"); }
const char* CurOb_Programpath() { return nonempty_env("QMU_CUROB_PROGRAMPATH"); }
const char* CurOb_Privat_Datapath() { return nonempty_env("QMU_CUROB_PRIVAT_DATAPATH"); }
const char* CurOb_Filername() { return nonempty_env("QMU_CUROB_FILERNAME"); }
const char* CurOb_Programname() { return nonempty_env("QMU_CUROB_PROGRAMNAME"); }
const char* CurOb_Programstring() { return nonempty_env("QMU_CUROB_PROGRAMSTRING"); }
const char* CurOb_Versionstring() { return nonempty_env("QMU_CUROB_VERSIONSTRING"); }
int CurOb_Application_Number() { return int_env("QMU_CUROB_APPLICATION_NUMBER"); }
int CurOb_Object_Id() { return int_env("QMU_CUROB_OBJECT_ID"); }

void QMUGetScreenSize(int* width, int* height) {
  int w = 1024, h = 768;
  if (const char* v = nonempty_env("QMU_SCREEN")) {
    // Both numbers must pass or the default pair stays whole: "1280x0" gives 1024 x 768.
    int a = 0, b = 0;
    // Bounded: a window larger than 8192 pixels either way is refused.
    if (std::sscanf(v, "%dx%d", &a, &b) == 2 && a > 0 && b > 0 && a <= 8192 && b <= 8192) {
      w = a;
      h = b;
    }
  }
  if (width) *width = w;
  if (height) *height = h;
}
