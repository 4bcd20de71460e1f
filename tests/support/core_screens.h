// Installs the screens of core's services (message boxes, status line,
// progress and hint windows) for a test program whose tests drive them, as
// the program installs them at start-up.
#pragma once

#include "stelvo/dialogs/core_screens.h"

namespace zktest {

inline const bool kCoreScreensInstalled = (Register_Core_Screens(), true);

}  // namespace zktest
