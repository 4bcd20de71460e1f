// The screens of core's services (stelvo/core/screen_hooks.h): the reports
// of stelvo/screens, the toolkit's progress window and the messages' hint
// window.
#pragma once

struct Progress_Window_State;

// Installs the screens as core's screen hooks. The program installs them at
// start-up, the tests that drive them in their test program
// (tests/support/core_screens.h).
void Register_Core_Screens();

// The progress window: its frame and view area, its bars, its close.
int Progress_View_Open(Progress_Window_State* state);
void Progress_View_Draw(const Progress_Window_State* state);
void Progress_View_Close(int area);
