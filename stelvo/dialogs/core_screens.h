// The toolkit's windows for core's services (stelvo/core/screen_hooks.h):
// the progress window's bars and the messages' hint window.
#pragma once

struct Progress_Window_State;

// Registers the windows below as core's screen hooks. Every program that
// links view areas registers them when it starts (see view_area.cpp).
void Register_Core_Screens();

// The progress window's view area inside its frame, its bars, its release.
int Progress_View_Area(int left, int top, int right, int bottom);
void Progress_View_Draw(const Progress_Window_State* state);
void Progress_View_Release(int area);
