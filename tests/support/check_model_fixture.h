// What the load and check model of the wall takes from the program's start-up,
// for tests that build it: the national annexes, the private data path and
// the check and load-structure modules.
#pragma once

#include <cstdlib>

#include "stelvo/loadeditor/load_structure_module.h"
#include "stelvo/nachweise/nachweis_settings.h"
#include "stelvo/nachweise_dialoge/nachweis_installation.h"
#include "support/annex_fixture.h"

namespace zktest {

inline void use_check_model_modules() {
  use_annex_fixture();
  ::setenv("QMU_CUROB_PRIVAT_DATAPATH", ZK_SOURCE_DIR "/data/user", 1);
  Install_Nachweis_Module();
  Install_Load_Structure_Module();
}

}  // namespace zktest
