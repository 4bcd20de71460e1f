// Installs the screens of the frame run (list viewer, engine box, error-file
// editor) for a test program whose tests show them, as the program installs
// them at start-up.
#pragma once

#include "stelvo/frame_dialoge/frame_screens_fenster.h"

namespace zktest {

inline const bool kFrameScreensInstalled = (Register_Frame_Screens(), true);

}  // namespace zktest
