// The project file reader, and the writer over what it accepted.
#include <cstdlib>
#include <cstring>

#include "fuzz/driver.h"
#include "stelvo/projekt/projekt_datei.h"
#include "stelvo/nad/nad_catalogue.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  ::setenv("DATA", ZK_SOURCE_DIR "/data/program", 1);
  ::setenv("DRAM", ZK_SOURCE_DIR "/data/dram", 1);
  Activate_NAD("Deutschland");
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  FILE* f = fuzz::stream_with(data, size);
  if (!f) return 0;
  static WSM_Projekt p;
  std::memset(&p, 0, sizeof p);
  if (Read_Projekt_INP(f, &p) == 0) {
    FILE* out = std::tmpfile();
    if (out) {
      (void)Write_Projekt_INP(out, &p);  // a refused write is an outcome too; the run looks for crashes
      std::fclose(out);
    }
  }
  std::fclose(f);
  Free_Projekt(&p);
  return 0;
}
