// Installation of the frame run's screens (stelvo/frame/frame_screens.h):
// the list viewer, the engine's busy box and the error file's editor.
#pragma once

void Register_Frame_Screens();
