// The desktop's key files (the print selection, the desktop archive, the
// engine's information texts): each input is a whole key file, opened, walked
// over every record of the types the programs use, read, extracted and
// written back.
#include <stdlib.h>
#include <unistd.h>

#include <string>
#include <vector>

#include "fuzz/driver.h"
#include "platform/desktop/keyfile.h"

namespace {

std::string filePath, extractPath;

void walk(int handle, int type) {
  QMU_KEYDATA cursor;
  std::vector<unsigned char> bytes;
  int records = 0;
  for (int found = QMUKeyFileFirst(handle, type, &cursor); found == 0 && records < 1000;
       found = QMUKeyFileNext(&cursor), ++records) {
    const long size = QMUKeyFileSize(&cursor);
    if (size < 0 || size > (1L << 20)) continue;
    bytes.resize(size_t(size) + 1);
    QMUKeyFileSeek(&cursor, 0, 0);
    QMUKeyFileRead(&cursor, bytes.data(), int(size) + 1);
    QMUKeyFileSeek(&cursor, -4, 1);
    QMUKeyFileExtract(handle, QMUKeyDataType(&cursor), cursor.key, extractPath.c_str());
  }
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  const std::string dir = fuzz::scratch_dir("keyfile");
  if (dir.empty()) return 0;
  filePath = dir + "/KEYS";
  extractPath = dir + "/record";
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size > (1u << 20) || filePath.empty()) return 0;
  FILE* f = std::fopen(filePath.c_str(), "wb");
  if (!f) return 0;
  std::fwrite(data, 1, size, f);
  std::fclose(f);
  const int handle = QMUKeyFileOpen(filePath.c_str());
  if (handle < 0) return 0;
  QMUKeyFileNoOfKeys(handle);
  // The print selection's header and elements, the desktop archive's
  // display settings, the information texts.
  for (const int type : {2031, 2032, 1000, 1, 0, -1}) walk(handle, type);
  QMU_KEYDATA cursor;
  if (QMUKeyFileNew(handle, 7, "neu", &cursor) == 0) QMUKeyFileWrite(&cursor, "x", 1);
  QMUKeyFileClose(handle);
  ::unlink(extractPath.c_str());
  return 0;
}
