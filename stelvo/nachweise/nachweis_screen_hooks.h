// The screens of the check module's calculations: the progress display of a
// combination generation, the key poll that lets Esc end it, the busy cursor
// while it runs, and the help viewer that takes the help file the check
// definitions name. The calculations draw nothing; the screens sit above
// them and are installed at start-up (Register_Nachweis_Screens in
// stelvo/nachweise_dialoge/nachweis_screens.h). Until they are, a generation
// shows no progress and no key ends it, and the help file is not added.
#pragma once

struct Nachweis_Screen_Hooks {
  // The generation's progress bar where the generation dialog stands (its
  // left edge and line; left edge -1: centred on the screen): opened (1, or
  // 0 when no bar could be had), moved on to a fraction, closed.
  int (*progress_open)(int left, int line);
  void (*progress_bar)(double fraction);
  void (*progress_close)();
  // The generation's progress text at the dialog's place, and its erasure.
  void (*progress_text)(int left, int line, const char* text);
  void (*progress_text_erase)(int left, int line);
  // The busy cursor on (1) or off (0).
  void (*busy)(int on);
  // The next key the user pressed, taken from the queue; -1 when none.
  int (*key)();
  // Adds a help file (full name) to the help viewer.
  void (*help_file)(const char* file);
};

void Set_Nachweis_Screen_Hooks(const Nachweis_Screen_Hooks& hooks);
const Nachweis_Screen_Hooks& Nachweis_Screens();
