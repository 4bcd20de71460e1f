// The screens of core's services: reports to the user (status line, message
// box, yes/no question), the progress window and the messages' hint window.
// Core draws nothing itself; the screens sit above the calculations and are
// installed at start-up (Register_Core_Screens in stelvo/dialogs/core_screens.h).
// Until they are, the services keep their state, reports go to standard
// error and a question is answered no, so calculations and readers run
// without a screen.
#pragma once

struct Progress_Window_State;

struct Core_Screen_Hooks {
  // The desktop's status line (the text without caret codes).
  void (*status_line)(const char* text);
  // A message box of the lines with the title (null: none) and the symbol
  // (0: none); returns when the user has confirmed it.
  void (*message_box)(const char* title, const char* const* lines, int count, int symbol);
  // The lines as a yes/no question with the symbol; 1 for yes. default_yes
  // names the answer the box offers first.
  int (*question)(const char* const* lines, int count, int symbol, int default_yes);
  // Progress window: opens the frame for the state's records (placing it
  // and setting the state's geometry and colours) and answers the view area
  // of its bars, or -1; draws the bars; closes the frame with its area.
  int (*progress_open)(Progress_Window_State* state);
  void (*progress_draw)(const Progress_Window_State* state);
  void (*progress_close)(int area);
  // Hint window of a message channel, and the next line drawn into the open one.
  int (*hint_window)(int channel);
  void (*hint_line)(const char* text);
};

void Set_Core_Screen_Hooks(const Core_Screen_Hooks& hooks);
const Core_Screen_Hooks& Core_Screens();
