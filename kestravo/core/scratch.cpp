#include "kestravo/core/scratch.h"

#include <cstring>
#include <strings.h>

#include "platform/runtime/crt.h"
#include "platform/runtime/paths.h"

namespace kestravo {
namespace {

struct Slot {
  FILE* stream = nullptr;
  std::string path;
};
Slot slots[tempFileSlots];

const char* const scratchNames[] = {"TLQT.TMP", "TAB.TMP",  "_QTV.TMP", "_QTL.TMP", "QTLB.TMP",
                                    "PRLT.TMP", "LYST.TMP", "VPST.TMP", "XLST.TMP", "XVST.TMP"};

}  // namespace

FILE* openTempFile(const char* mode) {
  if (!mode) return nullptr;
  for (Slot& slot : slots) {
    if (slot.stream) continue;
    const std::string path = rt::make_temp_file(rt::run_temp_dir(), "QMU_", ".TMP");
    if (path.empty()) return nullptr;
    slot.stream = rt::fopen(path.c_str(), mode);
    if (!slot.stream) {
      rt::remove(path.c_str());
      return nullptr;
    }
    slot.path = path;
    return slot.stream;
  }
  return nullptr;
}

bool closeTempFile(FILE* file) {
  for (Slot& slot : slots) {
    if (!file || slot.stream != file) continue;
    const bool ok = std::fclose(file) == 0;
    rt::remove(slot.path.c_str());
    slot = Slot{};
    return ok;
  }
  return false;
}

std::string scratchFilePath(const char* name) {
  if (!name) return {};
  for (const char* known : scratchNames)
    if (strcasecmp(name, known) == 0) return rt::join(rt::run_temp_dir(), known);
  return {};
}

FILE* openScratchFile(const char* name, const char* mode) {
  const std::string path = scratchFilePath(name);
  if (path.empty() || !mode) return nullptr;
  if (std::strchr(mode, 'w')) rt::remove(path.c_str());
  return rt::fopen(path.c_str(), mode);
}

int removeScratchFile(const char* name) {
  const std::string path = scratchFilePath(name);
  return path.empty() ? -1 : rt::remove(path.c_str());
}

bool scratchFileExists(const char* name) {
  const std::string path = scratchFilePath(name);
  return !path.empty() && rt::file_exists(path.c_str());
}

}  // namespace kestravo
