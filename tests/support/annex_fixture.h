// The desktop directories of the national annexes for tests: the program's
// built-in annex files and a DRAM directory whose user sets are
// "Österreich" (1.NAD) and "Frankreich" (2.NAD).
#pragma once

#include <cstdlib>

namespace zktest {

inline void use_annex_fixture() {
  ::setenv("DATA", ZK_SOURCE_DIR "/data/program", 1);
  ::setenv("DRAM", ZK_FIXTURES "/nad/dram", 1);
}

}  // namespace zktest
