// The print-item file "PRV<nnnnn>.DEF" of the print-list generator: each
// input is read as the item file; the table in force after it is used as a
// run uses it (the selection by ids, the list-file names under a prefix).
#include <stdlib.h>
#include <unistd.h>

#include <cstdio>
#include <string>

#include "fuzz/driver.h"
#include "kestravo/core/datapath.h"
#include "tabrino/print_items.h"

namespace {

std::string itemPath;

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  const std::string directory = fuzz::scratch_dir("items");
  if (directory.empty()) return 0;
  itemPath = directory + "/PRV00080.DEF";
  kestravo::setDataPath((directory + "/WAND1").c_str());
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (itemPath.empty()) return 0;
  FILE* f = std::fopen(itemPath.c_str(), "wb");
  if (!f) return 0;
  std::fwrite(data, 1, size, f);
  std::fclose(f);
  // Half the inputs against the built-in table, half against the last read.
  if (size % 2) tabrino::resetPrintItems();
  (void)tabrino::readPrintItemFile(itemPath.c_str());  // refusing a damaged file is a right answer
  char first[] = "2", second[] = "0", third[] = "x";
  char* ids[] = {first, second, third};
  tabrino::selectPrintItemsByIds(3, ids);
  const tabrino::PrintItemTable& table = tabrino::printItems();
  for (size_t i = 0; i < table.listFiles.size(); ++i) {
    const std::string path = tabrino::itemListFilePath(int32_t(i));
    (void)tabrino::isForeignListFile(table.listFiles[i].c_str());
    if (path.size() > size_t(kestravo::dataNameMax)) std::abort();
  }
  for (const tabrino::PrintItem& item : table.items)
    if (item.fileIndex < 0 || size_t(item.fileIndex) >= table.listFiles.size()) std::abort();
  return 0;
}
