// Installs the screens of the check module's calculations (the generation's
// progress and key poll, the help viewer) for a test program whose tests
// drive them, as the program installs them at start-up.
#pragma once

#include "stelvo/nachweise_dialoge/nachweis_screens.h"

namespace zktest {

inline const bool kNachweisScreensInstalled = (Register_Nachweis_Screens(), true);

}  // namespace zktest
