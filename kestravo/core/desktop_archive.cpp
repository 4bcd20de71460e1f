/*
 * Keeps one key-file handle for all callers, with a negative value standing for not open.
 */
#include "kestravo/core/desktop_archive.h"

#include <string>

#include "platform/desktop/keyfile.h"
#include "platform/desktop/qmu.h"
#include "platform/runtime/paths.h"

namespace kestravo {

namespace {
int desktopArchive = -1;
}

int openDesktopArchive() {
  if (desktopArchive >= 0) return desktopArchive;
  const char* dram = QMUGetEnv("DRAM");
  const char* program = CurOb_Programname();
  if (!dram || !program) return desktopArchive;
  // A failed open stores its negative result, which lets the next call get past the check at the
  // top.
  desktopArchive = QMUKeyFileOpen(rt::join(dram, program).c_str());
  return desktopArchive;
}

void closeDesktopArchiveForTest() {
  if (desktopArchive >= 0) QMUKeyFileClose(desktopArchive);
  desktopArchive = -1;
}

}  // namespace kestravo
