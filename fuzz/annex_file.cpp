// The national-annex file reader.
#include "fuzz/driver.h"
#include "stelvo/nad/nad.h"
#include "stelvo/nad/nad_file.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  fuzz::open_answering_screen();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  FILE* f = fuzz::answered_stream(data, size);
  if (!f) return 0;
  static NAD record;
  Reinit_NAD(&record);
  int blocks_ok = 0;
  // A refused input is a right answer here; only a crash or a sanitizer
  // report is a finding.
  (void)Read_NAD_File(f, &record, &blocks_ok);
  std::fclose(f);
  return 0;
}
