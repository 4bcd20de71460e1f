// The list reader's layout directives, applied as the list viewer does.
#include "fuzz/driver.h"
#include "platform/listfile/oli_layout.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) { return 0; }

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  FILE* f = fuzz::stream_with(data, size);
  if (!f) return 0;
  OliLayoutState state;
  double y = 0;
  for (const OliLayoutDirective& d : OLI_readDirectives(f)) y = state.apply(d, y);
  std::fclose(f);
  return 0;
}
