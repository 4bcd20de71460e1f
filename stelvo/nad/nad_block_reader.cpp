#include "stelvo/nad/nad_block_reader.h"

#include "stelvo/nad/nad.h"

int Trace_Block_Read(const char* name, bool ok, int version) {
  if (NAD_Trace_On()) {
    if (ok)
      std::printf(" %s: version=%2d  (ok)\n", name, version);
    else
      std::printf(" %s:              (failed)\n", name);
  }
  return ok ? 0 : 1;
}
