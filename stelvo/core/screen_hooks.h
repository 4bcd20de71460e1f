// Windows of core's services that the dialog toolkit draws. The toolkit sits
// above core; it registers these hooks at start-up (Register_Core_Screens
// in stelvo/dialogs/core_screens.h). Until it does, the services keep their
// state and show no window.
#pragma once

struct Progress_Window_State;

struct Core_Screen_Hooks {
  // Progress window: the view area inside its frame, the drawing of the bars
  // into it, and the release of the area when the window closes.
  int (*progress_area)(int left, int top, int right, int bottom);
  void (*progress_draw)(const Progress_Window_State* state);
  void (*progress_release)(int area);
  // Hint window of a message channel, and the next line drawn into the open one.
  int (*hint_window)(int channel);
  void (*hint_line)(const char* text);
};

void Set_Core_Screen_Hooks(const Core_Screen_Hooks& hooks);
const Core_Screen_Hooks& Core_Screens();
