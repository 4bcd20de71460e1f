// What the load and check model of the wall takes from the program's start-up,
// for tests that build it: the national annexes, the private data path and
// the check and load-structure modules.
#pragma once

#include <cstdlib>

#include "stelvo/loadstruktur/load_structure_ops.h"
#include "stelvo/nachweise/nachweis_settings.h"
#include "stelvo/nachweise/nachweis_module_ops.h"
#include "support/annex_fixture.h"

namespace zktest {

inline void use_check_model_modules() {
  use_annex_fixture();
  ::setenv("QMU_CUROB_PRIVAT_DATAPATH", ZK_SOURCE_DIR "/data/user", 1);
  Install_Nachweis_Module_Data();
  Install_Load_Structure_Data();
}

}  // namespace zktest
