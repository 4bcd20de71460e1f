// The load-scheme file: its index and every entry it lists, loaded into the
// load editor's structure.
#include <sys/stat.h>

#include <cstdlib>
#include <string>

#include "fuzz/driver.h"
#include "platform/runtime/paths.h"
#include "stelvo/loadstruktur/load_structure.h"
#include "stelvo/loadeditor/scheme_file.h"

namespace {

std::string g_dir;

void remove_dir() { rt::remove_tree(g_dir); }

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  char pattern[] = "/tmp/fuzz_einwdefXXXXXX";
  if (!::mkdtemp(pattern)) std::abort();
  g_dir = pattern;
  std::atexit(remove_dir);
  ::setenv("DRAM", g_dir.c_str(), 1);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  FILE* f = rt::fopen(Einwirk_Def_Path().c_str(), "wb");
  if (!f) return 0;
  const bool written = std::fwrite(data, 1, size, f) == size;
  if (std::fclose(f) != 0 || !written) return 0;
  for (int i = 0, n = Read_Einwirk_Def_Index(); i < n; ++i) {
    (void)Load_Einwirk_Def_Entry(i);  // a refused entry is a right answer to a damaged file
    Free_Load_Structure();
  }
  return 0;
}
